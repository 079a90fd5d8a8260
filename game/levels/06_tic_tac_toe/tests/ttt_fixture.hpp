// Tic-tac-toe on a headless engine, opened from the home screen as a player would: the
// product's level list with this game built at its number. Tests tap cells at their screen
// positions, wait on game time, and read the controller, the screens and the logs.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "engine/harness/engine.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/ui/label.hpp"
#include "game/game_install.hpp"
#include "game/match/game_manager.hpp"
#include "game/base/level_list.hpp"
#include "game/match/ui_manager.hpp"
#include "game/levels/06_tic_tac_toe/level_06.hpp"
#include "game/levels/06_tic_tac_toe/level_06_scene.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

inline constexpr Player R = Player::Player1, B = Player::Player2, C = Player::AI, _ = Player::None;

class TicTacToeTest : public MiniGameTest {
protected:

    void SetUp() override { boot(); }

    // `beforeInstall` may set stored values the first scene should see.
    void boot(bool render = false, uint64_t seed = 1, const std::function<void(PrefStore&)>& beforeInstall = {}) {
        bootGame("TicTacToe", buildLevel06, drawLevel06, {seed, render, beforeInstall});
    }

    float now() { return rt().time().time; }

    Level_06* game() {
        GameObject* root = gm().levelRoot(levelNumber);
        return root ? root->getComponent<Level_06>() : nullptr;
    }
    Level_06_AI& ai() { return *game()->aiController.get(); }

    // From the home screen: open tic-tac-toe, choose the mode, wait out the countdown.
    Level_06& play(bool vsComputer, Difficulty difficulty = Difficulty::Easy) {
        press("Canvas/HomeSCreen/LevelList/Content/Level " + std::to_string(levelNumber));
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
    static std::string cellPath(int x, int y) {
        return "Levels/TicTacToe/Board/Cell " + std::to_string(x) + " " + std::to_string(y);
    }
    // A finger on the cell: press and lift, one frame apart.
    void tapCell(int x, int y) { press(cellPath(x, y)); }

    // Marks laid straight onto the board, rows as seen from red's end (top row first), for
    // positions that would take many taps to reach.
    void lay(std::array<std::array<Player, 3>, 3> rowsTopDown) {
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) game()->SetCellOwner(x, y, rowsTopDown[size_t(2 - y)][size_t(x)]);
        game()->UpdateBoard();
    }
    Player owner(int x, int y) { return game()->board.at(x, y); }
    int marks(Player p) {
        int n = 0;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) n += owner(x, y) == p;
        return n;
    }

    bool shown(const std::string& path) {
        GameObject* g = rt().scene().find(path);
        return g && g->activeInHierarchy();
    }
    bool shown(const Handle<GameObject>& h) { return h.get() && h.get()->activeInHierarchy(); }
    int countOf(const char* category, const std::string& needle) {
        int n = 0;
        for (const LogEntry& e : rt().log().entries())
            if (e.category == category && e.text.find(needle) != std::string::npos) ++n;
        return n;
    }
    std::string resultText() { return ui().resultText.get()->text; }
    std::string labelText(const std::string& path) {
        GameObject* g = rt().scene().find(path);
        Label* l = g ? g->getComponent<Label>() : nullptr;
        return l ? l->text : "<no label at " + path + ">";
    }
};

}  // namespace fo::game::testing
