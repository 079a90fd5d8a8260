// Ludo on a headless engine, opened from the home screen as a player would: the product's
// level list with this game built at its number. Tests tap the dice and tokens at their
// screen positions and wait on game time. Positions that would take many rolls to reach
// are laid straight onto the board, and a roll's value can be handed to a side directly
// (its GetNumberFromDice), as its die does half a second after landing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/levels/26_ludo/level_26.hpp"
#include "game/levels/26_ludo/level_26_ai.hpp"
#include "game/levels/26_ludo/level_26_dice.hpp"
#include "game/levels/26_ludo/level_26_player.hpp"
#include "game/levels/26_ludo/level_26_scene.hpp"
#include "game/levels/26_ludo/level_26_token.hpp"
#include "game/levels/26_ludo/level_26_waypoint.hpp"
#include "game/levels/26_ludo/ludo_board.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

inline constexpr int kGoal = ludo::kPathLength - 1;

// Public, so table cases can describe their steps as functions of the fixture.
class LudoTest : public MiniGameFixture<Level_26> {
public:
    void SetUp() override { boot(); }

    void boot(uint64_t seed = 1, bool render = false) {
        bootGame("Ludo", buildLevel26, drawLevel26, {seed, render, {}});
    }

    Level_26_Player& red() { return *game()->redPlayer.get(); }
    Level_26_Player& blue() { return *game()->bluePlayer.get(); }
    Level_26_Player& side(bool isRed) { return isRed ? red() : blue(); }
    Level_26_AI& ai() { return *game()->aiController.get(); }
    Level_26_Token& token(bool isRed, int i) { return *side(isRed).myTokens[size_t(i)].get(); }
    Level_26_Dice& dice(bool isRed) { return *side(isRed).myDice.get(); }
    Level_26_WayPoint& square(bool isRed, int index) { return *side(isRed).square(index); }

    static std::string dieButton(bool isRed) {
        std::string s = isRed ? "Red" : "Blue";
        return "Levels/Ludo/" + s + "DieQuarter/" + s + "Dice/DiceButton";
    }
    void tapDie(bool isRed) { press(dieButton(isRed)); }
    void tapToken(bool isRed, int i) { press(token(isRed, i).gameObject().path()); }

    // Stands a token on square `stepNum` of its side's path, as if it had walked there.
    void place(bool isRed, int i, int stepNum) {
        Level_26_Token& t = token(isRed, i);
        Level_26_WayPoint& w = square(isRed, stepNum);
        t.isLocked = false;
        t.stepNum = stepNum;
        t.gameObject().setParent(w.tokenParent.get(), false);
        w.ChangeChildPositions();
        side(isRed).isAnyOneOpenToMove = true;
    }
    // The side's roll shows `value` (its die has landed, half a second ago).
    void rolled(bool isRed, int value) {
        side(isRed).awaitingRoll = false;
        dice(isRed).isFirstTime = false;
        side(isRed).GetNumberFromDice(value);
    }
    std::vector<int> offered(bool isRed) {
        std::vector<int> out;
        for (int i = 0; i < ludo::kTokensPerSide; ++i)
            if (token(isRed, i).offered()) out.push_back(i);
        return out;
    }
    std::vector<int> stepNums(bool isRed) {
        std::vector<int> out;
        for (int i = 0; i < ludo::kTokensPerSide; ++i) out.push_back(token(isRed, i).stepNum);
        return out;
    }
    // The index on blue's path of the square at `redIndex` on red's (the shared ring only).
    static int blueIndexOf(int redIndex) { return (redIndex + ludo::kBlueEntryOnLoop) % ludo::kLoopLength; }

    bool promptsShown(bool isRed) { return shown(side(isRed).onDice.front()); }
};

}  // namespace fo::game::testing
