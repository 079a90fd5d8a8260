// Jump tennis opened in the product headless, with what its tests read and do: the ball,
// the players, the computer and its lookout, a point scored by sending the ball past a line.
#pragma once

#include "engine/physics2d/physics2d.hpp"
#include "engine/tween/tweens.hpp"
#include "game/levels/30_tennis/court.hpp"
#include "game/levels/30_tennis/draw_line.hpp"
#include "game/levels/30_tennis/level_30.hpp"
#include "game/levels/30_tennis/level_30_ai.hpp"
#include "game/levels/30_tennis/level_30_ball.hpp"
#include "game/levels/30_tennis/level_30_player.hpp"
#include "game/levels/30_tennis/level_30_scene.hpp"
#include "game/levels/30_tennis/tennis_rules.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class TennisTest : public MiniGameFixture<Level_30> {
public:
    void SetUp() override { bootGame("Tennis", buildLevel30, drawLevel30); }

    Level_30_Ball& ball() { return *game()->ball.get(); }
    Level_30_Player& red() { return *game()->redPlayer.get(); }
    Level_30_Player& blue() { return *game()->bluePlayer.get(); }
    Level_30_AI& ai() { return *game()->aiController.get(); }
    Draw_Line& line() { return *ball().gameObject().getComponent<Draw_Line>(); }
    Vec2 ballAt() { return ball().transform().position2D(); }
    void putBall(Vec2 at) {
        ball().transform().setPosition(Vec3{at, ball().transform().position().z});
        if (auto* physics = rt().findSystem<PhysicsWorld2D>()) physics->syncTransforms();
    }
    // The ball sent past the line the side scores at: red scores past +17.5.
    void scoreFor(bool red) {
        putBall({red ? tennis::kScoreLine + 0.5f : -tennis::kScoreLine - 0.5f, 0});
        ball().direction = {red ? 1.0f : -1.0f, 0};
        step();
    }
    // Waits out the whistle's pause so the next serve is in the air.
    void waitForServe() { wait(tennis::kServeDelay + 0.05f); }
};

}  // namespace fo::game::testing
