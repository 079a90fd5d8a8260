// Bowling on a headless engine, opened as a player opens it. Tests swipe with a finger
// between screen points, throw a lane's ball with a push as the computer does, wait for the
// count, and read the controller, the lanes and the computer.
#pragma once

#include "engine/physics3d/physics3d.hpp"
#include "game/levels/32_bowling/bowling_layout.hpp"
#include "game/levels/32_bowling/level_32.hpp"
#include "game/levels/32_bowling/level_32_ball_player.hpp"
#include "game/levels/32_bowling/level_32_controller.hpp"
#include "game/levels/32_bowling/level_32_keys.hpp"
#include "game/levels/32_bowling/level_32_pin.hpp"
#include "game/levels/32_bowling/level_32_scene.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class BowlingTest : public MiniGameFixture<Level_32> {
public:
    // Where a swipe starts: low on the screen, clear of the scores and the buttons.
    static constexpr Vec2 kFrom{270, 700};

    void SetUp() override { bootGame("Bowling", buildLevel32, drawLevel32); }

    Level_32_Controller& lane(bool red) { return *(red ? game()->redController : game()->blueController).get(); }
    Level_32_BallPlayer& ball(bool red) { return *lane(red).myBall.get(); }
    Level_32_Pin& pin(bool red, int i) { return *lane(red).myAllPins[size_t(i)].get(); }
    Level_32_AI& ai() { return *game()->aiController.get(); }
    PerspectiveCamera3D& lens() { return *game()->lens(); }
    // The path of a piece of the game, from its root object.
    std::string piece(const std::string& relative) { return game()->gameObject().path() + "/" + relative; }

    // A finger down at `from`, drawn to `to` in a few frames and lifted.
    void swipe(Vec2 from, Vec2 to, int finger = kRedFinger) {
        fingerDown(finger, from);
        step();
        for (int i = 1; i <= 3; ++i) {
            fingerMove(finger, from + (to - from) * (float(i) / 3));
            step();
        }
        fingerUp(finger);
        step();
    }
    // A straight swipe of `length` pixels towards the live lane's pins.
    void bowlStraight(float length = 400, int finger = kRedFinger) {
        const bool red = game()->activeLane() == &lane(true);
        swipe(kFrom, kFrom + Vec2{0, red ? -length : length}, finger);
    }
    // The turn after a throw: its count, and the change of turn to its end.
    void waitForTheNextTurn() { wait(Level_32_BallPlayer::kScoreDelay + Level_32::kChangeTime + 0.1f); }
    // The first `count` pins of a lane laid side by side in its pit, as a strike leaves them.
    void knockDown(bool red, int count) {
        const float pit = (bowling::kDeckEnd + bowling::kPitEnd) / 2 * (red ? 1.0f : -1.0f);
        for (int i = 0; i < count; ++i)
            pin(red, i).rb.get()->teleport({-1.35f + 0.3f * float(i), -bowling::kPitDepth + bowling::kPinRadius + 0.01f, pit},
                                           Quat::axisAngle({1, 0, 0}, 90));
    }
    // A throw that touches no pin: hard into the gutter.
    void bowlIntoTheGutter(int finger = kRedFinger) {
        const bool red = game()->activeLane() == &lane(true);
        swipe(kFrom, kFrom + Vec2{400, red ? -300.0f : 300.0f}, finger);
    }
};

}  // namespace fo::game::testing
