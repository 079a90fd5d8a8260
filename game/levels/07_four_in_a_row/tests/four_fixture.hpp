// Four-in-a-row on a headless engine: the product's level list with this game built at its
// number. Tests drop balls with a finger at a column's screen position, lay positions
// straight onto the board (balls standing in their slots, as if dropped), wait on game
// time, and read the controller, the balls, the screens and the logs.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/physics2d/rigidbody2d.hpp"
#include "game/levels/07_four_in_a_row/level_07.hpp"
#include "game/levels/07_four_in_a_row/level_07_scene.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

inline constexpr int kRed = 1, kBlue = 2;  // finger ids

class FourInARowTest : public MiniGameFixture<Level_07> {
protected:
    void SetUp() override { boot(); }

    void boot(const MiniGameBoot& b = {}, LevelBuilder build = buildLevel07) {
        bootGame("FourInARow", std::move(build), drawLevel07, b);
    }

    Level_07_AI& ai() { return *game()->aiController.get(); }
    Level_07_Ball* ballInPlay() { return game()->BallInPlay(); }

    static std::string columnPath(int col) {
        return "Levels/FourInARow/Board/Columns/Column " + std::to_string(col);
    }
    // On the board, over the column.
    Vec2 overColumn(int col) { return *engine->screenPositionOf(columnPath(col)); }
    // Below the board, where no column reaches.
    Vec2 belowBoard() { return {overColumn(3).x, float(engine->config().height) - 20}; }

    void touch(int finger, Vec2 at) {
        fingerDown(finger, at);
        step();
    }
    void lift(int finger) {
        fingerUp(finger);
        step();
    }
    // A finger over the column, lifted the next frame.
    void tapColumn(int col, int finger = kRed) {
        touch(finger, overColumn(col));
        lift(finger);
    }
    // Drops into the column and waits for the next ball (or the end of the match).
    bool dropAndLand(int col) {
        Handle<GameObject> before = game()->ball;
        tapColumn(col);
        return waitFor([&] { return game()->ball != before; }, 4.0f);
    }

    // Balls standing in their slots, rows written top row first as red's end sees the
    // board: 'R' red, 'B' blue (the computer's when `blueIsComputer`), '.' empty.
    void lay(const std::array<const char*, 6>& rowsTopDown, bool blueIsComputer = false) {
        Level_07& g = *game();
        for (int r = 0; r < FourBoard::kRows; ++r) {
            for (int c = 0; c < FourBoard::kCols; ++c) {
                const char ch = rowsTopDown[size_t(5 - r)][c];
                if (ch == '.') continue;
                const bool red = ch == 'R';
                Level_07_Ball* b = (red ? g.redBallTemplate : g.blueBallTemplate)(*g.ballParent.get());
                b->level = Handle<Level_07>(&g);
                b->isPlaced = b->isHit = true;
                b->row_col = {r, c};
                b->transform().setPosition({g.ColumnX(c), slotY(r), 0});
                b->body.get()->setBodyType(BodyType2D::Static);
                g.board.set(r, c, red ? Player::Player1 : blueIsComputer ? Player::AI : Player::Player2);
                g.ballFixed[size_t(r)][size_t(c)] = b->gameObject().handle();
            }
        }
        step();
    }
    // A slot's height: the bottom row's balls rest on the floor, a pitch apart.
    float slotY(int row) { return bottomRowY() + row * 1.075f; }
    float bottomRowY() { return game()->boardBottomY + 0.16f + 1.075f / 2; }

    int ballsOnBoard() {
        int n = 0;
        for (int r = 0; r < FourBoard::kRows; ++r)
            for (int c = 0; c < FourBoard::kCols; ++c) n += game()->board.at(r, c) != Player::None;
        return n;
    }
};

}  // namespace fo::game::testing
