#include "game/levels/07_four_in_a_row/level_07_key_aim.hpp"

#include <algorithm>

#include "game/levels/07_four_in_a_row/level_07.hpp"

namespace fo::game {

void Level_07_KeyAim::update() {
    Level_07* g = gameController.get();
    if (!g) return;
    if (g->matchGeneration() != generation_) {
        generation_ = g->matchGeneration();
        redKeys_.forget();
        blueKeys_.forget();
    }
    Level_07_Ball* ball = g->BallInPlay();
    const bool redToPlay = g->currentState == GameState::Player1Turn;
    const bool person = redToPlay || (g->currentState == GameState::Player2Turn && g->currentPlayer != Player::AI);
    Runtime& rt = runtime();
    SideKeys& keys = redToPlay ? redKeys_ : blueKeys_;
    SideKeys& other = redToPlay ? blueKeys_ : redKeys_;
    // Read every frame, so a press out of turn is spent, not saved for the next ball.
    other.forget();
    if (!person || !ball || !ball->Playable()) {
        keys.forget();
        return;
    }
    const int step = (keys.pressed(rt, SideControl::Right) ? 1 : 0) - (keys.pressed(rt, SideControl::Left) ? 1 : 0);
    const bool drop = keys.pressed(rt, SideControl::Button);
    if (!step && !drop) return;
    // From the lit column, or the one the ball hangs over.
    const int from = ball->splash >= 0 ? ball->splash : g->NearestColumn(ball->transform().position().x);
    const int col = std::clamp(from + step, 0, FourBoard::kCols - 1);
    ball->AimAt(col);
    if (drop) ball->DropAt(col);
}

}  // namespace fo::game
