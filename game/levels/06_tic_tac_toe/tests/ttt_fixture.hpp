// Tic-tac-toe on a headless engine, opened from the home screen as a player would (its row
// shows as the list opens, so it is pressed): the product's level list with this game
// built at its number. Tests tap cells at their screen positions, wait on game time, and
// read the controller, the screens and the logs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "game/levels/06_tic_tac_toe/level_06.hpp"
#include "game/levels/06_tic_tac_toe/level_06_scene.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

inline constexpr Player R = Player::Player1, B = Player::Player2, C = Player::AI, _ = Player::None;

class TicTacToeTest : public MiniGameFixture<Level_06> {
protected:
    void SetUp() override {
        opensByItsButton = true;
        boot();
    }

    // `beforeInstall` may set stored values the first scene should see.
    void boot(bool render = false, uint64_t seed = 1, const std::function<void(PrefStore&)>& beforeInstall = {}) {
        bootGame("TicTacToe", buildLevel06, drawLevel06, {seed, render, beforeInstall});
    }

    Level_06_AI& ai() { return *game()->aiController.get(); }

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
};

}  // namespace fo::game::testing
