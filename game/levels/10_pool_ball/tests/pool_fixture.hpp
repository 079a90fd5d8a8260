// Pool on a headless engine, opened from the home screen as a player would: the product's
// level list with this game built at its number. Tests press on the cue ball, pull and let
// go at screen positions, wait on game time, and read the controller, the balls and the
// logs. For positions that would take many shots to reach, balls are laid on the table or
// taken off it directly.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "engine/graphics/camera_component.hpp"
#include "game/levels/10_pool_ball/level_10.hpp"
#include "game/levels/10_pool_ball/level_10_scene.hpp"
#include "game/levels/10_pool_ball/pool_shot_math.hpp"
#include "game/services/ads_manager.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class PoolTest : public MiniGameFixture<Level_10> {
protected:
    void SetUp() override { boot(); }

    void boot(bool render = false, uint64_t seed = 1) {
        bootGame("PoolBall", buildLevel10, drawLevel10, {seed, render, {}});
    }

    Level_10_CueBall& cue() { return *game()->cueBall.get(); }
    Level_10_AI& ai() { return *game()->aiController.get(); }

    Camera& camera() { return *Camera::main(rt().scene()); }
    Vec2 screenOf(Vec2 world) { return camera().worldToScreen(world); }

    // A finger pressed on the cue ball, pulled `pull` (world units) over a few frames and
    // let go: the shot goes the other way.
    void pullAndRelease(Vec2 pull, int pointer = 1) {
        Vec2 at = cue().position();
        Vec2 s0 = screenOf(at);
        Vec2 s1 = screenOf(at + pull);  // the view has not zoomed yet when the pull is planned
        engine->input().pointerDown(pointer, s0);
        step();
        for (int i = 1; i <= 6; ++i) {
            engine->input().pointerMove(pointer, Vec2::lerp(s0, s1, float(i) / 6));
            step();
        }
        engine->input().pointerUp(pointer);
        step();
    }
    // The pull that sends the cue ball straight at `target` as hard as `strength` (0..1) of
    // a full shot along its longer axis.
    Vec2 pullToward(Vec2 target, float strength) {
        Vec2 d = (target - cue().position()).normalized();
        float longest = std::max(std::fabs(d.x), std::fabs(d.y));
        return d * (-strength * pool_table::kPullLimit / longest);
    }

    // Runs until the table rests after a shot (or `seconds` pass).
    bool untilRest(float seconds = 20) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            step();
            if (!game()->shotRolling()) return true;
        }
        return false;
    }

    // Takes a ball off the table as if it had been potted long ago (its count untouched).
    void remove(const Handle<Level_10_Ball>& h) {
        Level_10_Ball* b = h.get();
        ASSERT_TRUE(b);
        b->gameObject().setActive(false);
        rt().scene().destroy(b->gameObject());
    }
    // Every object ball but those kept, off the table.
    void clearTableBut(std::initializer_list<Level_10_Ball*> keep) {
        for (const auto& h : game()->allBalls) {
            Level_10_Ball* b = h.get();
            if (!b || std::find(keep.begin(), keep.end(), b) != keep.end()) continue;
            b->gameObject().setActive(false);
            rt().scene().destroy(b->gameObject());
        }
        step();
    }
    // Lays a ball (or the cue ball) at rest at a point.
    void lay(Component& ball, Vec2 at) {
        ball.transform().setPosition(Vec3{at, ball.transform().position().z});
        if (auto* rb = ball.gameObject().getComponent<Rigidbody2D>()) {
            rb->setVelocity({});
            rb->wakeUp();
        }
    }
    void settle() { wait(0.7f); }  // bodies fall asleep half a second after they stop

    Level_10_Ball* ballOf(BallKind kind, int nth = 0) {
        Level_10& g = *game();
        if (kind == BallKind::Black) return g.blackBall.get();
        auto& list = kind == BallKind::Red ? g.redBalls : g.blueBalls;
        return list[size_t(nth)].get();
    }
    GameObject* hole(const std::string& name) { return rt().scene().find("Levels/PoolBall/Table/" + name); }
};

}  // namespace fo::game::testing
