// Ludo on a headless engine, opened from the home screen as a player would: the product's
// level list with this game built at its number. Tests tap the dice and tokens at their
// screen positions and wait on game time. Positions that would take many rolls to reach
// are laid straight onto the board, and a roll's value can be handed to a side directly
// (its GetNumberFromDice), as its die does half a second after landing.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/harness/engine.hpp"
#include "engine/store/pref_store.hpp"
#include "game/game_install.hpp"
#include "game/match/game_manager.hpp"
#include "game/base/level_list.hpp"
#include "game/match/ui_manager.hpp"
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
class LudoTest : public MiniGameTest {
public:

    void SetUp() override { boot(); }

    void boot(uint64_t seed = 1, bool render = false) {
        bootGame("Ludo", buildLevel26, drawLevel26, {seed, render, {}});
    }

    Level_26* game() {
        GameObject* root = gm().levelRoot(levelNumber);
        return root ? root->getComponent<Level_26>() : nullptr;
    }
    Level_26_Player& red() { return *game()->redPlayer.get(); }
    Level_26_Player& blue() { return *game()->bluePlayer.get(); }
    Level_26_Player& side(bool isRed) { return isRed ? red() : blue(); }
    Level_26_AI& ai() { return *game()->aiController.get(); }
    Level_26_Token& token(bool isRed, int i) { return *side(isRed).myTokens[size_t(i)].get(); }
    Level_26_Dice& dice(bool isRed) { return *side(isRed).myDice.get(); }
    Level_26_WayPoint& square(bool isRed, int index) { return *side(isRed).square(index); }

    // From the home screen: open Ludo, choose the mode, wait out the countdown. Its button
    // lies far down the home list, out of sight, so it is opened the way that button does.
    Level_26& play(bool vsComputer, Difficulty difficulty = Difficulty::Easy) {
        EXPECT_TRUE(gm().LoadLevelByHomeScreen(levelNumber));
        step();
        if (vsComputer) {
            ui().aiDifficultyDropdown.get()->setValue(static_cast<int>(difficulty));
            press("Canvas/choicePanel/Card/pvAiBtn");
        } else {
            press("Canvas/choicePanel/Card/pvpBtn");
        }
        wait(1.6f);
        return *game();
    }

    void press(const std::string& path) {
        auto p = engine->screenPositionOf(path);
        ASSERT_TRUE(p) << path << " is not in the scene";
        engine->tap(*p);
    }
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

    bool shown(const Handle<GameObject>& h) { return h.get() && h.get()->activeInHierarchy(); }
    bool promptsShown(bool isRed) { return shown(side(isRed).onDice.front()); }
    int countOf(const char* category, const std::string& needle) {
        int n = 0;
        for (const LogEntry& e : rt().log().entries())
            if (e.category == category && e.text.find(needle) != std::string::npos) ++n;
        return n;
    }
};

}  // namespace fo::game::testing
