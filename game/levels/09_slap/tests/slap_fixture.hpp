// The hand slap on a headless engine, opened from the home screen as a player would: the
// product's level list with this game built at its number. Tests touch the hands where they
// lie on screen, wait on game time, and read the controller, the hands and the logs.
#pragma once

#include <cstdint>
#include <string>

#include "engine/tween/tweens.hpp"
#include "game/levels/09_slap/level_09.hpp"
#include "game/levels/09_slap/level_09_ai.hpp"
#include "game/levels/09_slap/level_09_scene.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class SlapTest : public MiniGameFixture<Level_09> {
public:  // the table cases of the tests drive the match through these too
    void SetUp() override { boot(); }

    void boot(SlapControls controls = SlapControls::Touch, uint64_t seed = 1, bool render = false) {
        bootWith([controls](GameObject& root) { buildLevel09With(root, controls); }, seed, render);
    }
    void bootWith(LevelBuilder builder, uint64_t seed = 1, bool render = false) {
        bootGame("Slap", std::move(builder), drawLevel09, {seed, render, {}});
    }

    Level_09& game() { return *MiniGameFixture::game(); }
    Level_09_AI& ai() { return *game().aiController.get(); }
    SlapHand& hand(bool red) { return *(red ? game().redSlapHand : game().blueSlapHand).get(); }
    Vec2 handPlace(bool red) { return hand(red).transform().position2D(); }
    bool handStill(bool red) { return !tween::isTweening(hand(red).gameObject()); }
    // The hand stands still at that position object's place.
    bool handAt(bool red, const Handle<GameObject>& where) {
        GameObject* g = where.get();
        return g && handStill(red) && Vec2::distance(handPlace(red), g->transform().position2D()) < 1e-3f;
    }
    bool handReady(bool red) { return handAt(red, hand(red).playerHandLevelPos); }
    bool handAtRest(bool red) { return handAt(red, hand(red).origHandPos); }

    // Where a hand lies on screen now.
    Vec2 handOnScreen(bool red) {
        auto p = engine->screenPositionOf(hand(red).gameObject().path());
        return p ? *p : Vec2{};
    }
    // A finger on a hand: down and up a frame apart (the touch acts on the first frame).
    void touch(bool red, int pointer = 0) { engine->tap(handOnScreen(red), pointer); }

    // Two players, red's slap passed to blue by a dodge in time; blue at its ready place.
    void giveSlapToBlue() {
        touch(true);
        wait(0.05f);
        touch(false);
        ASSERT_TRUE(waitFor([&] { return game().currentPlayer == Player::Player2; }, 2)) << "red's slap did not miss";
        ASSERT_TRUE(waitFor([&] { return handReady(false) && handAtRest(true); }, 2));
    }
};

}  // namespace fo::game::testing
