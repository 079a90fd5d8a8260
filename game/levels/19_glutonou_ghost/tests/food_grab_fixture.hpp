// The food grab on a headless engine, opened as a player would, with the table's pick and
// the computer's delay drawn by the test when it asks. Tests touch the hands where they lie
// on screen, wait on game time, and read the controller, the hands and the logs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/tweens.hpp"
#include "game/levels/19_glutonou_ghost/food_grab_rules.hpp"
#include "game/levels/19_glutonou_ghost/food_hand.hpp"
#include "game/levels/19_glutonou_ghost/level_19.hpp"
#include "game/levels/19_glutonou_ghost/level_19_ai.hpp"
#include "game/levels/19_glutonou_ghost/level_19_food.hpp"
#include "game/levels/19_glutonou_ghost/level_19_scene.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class FoodGrabTest : public MiniGameFixture<Level19> {
public:  // the table cases drive the match through these too
    void SetUp() override { boot(); }

    void boot(FoodGrabScene scene = {}, uint64_t seed = 1, bool render = false) {
        bootGame("GlutonouGhost", [scene](GameObject& root) { buildLevel19With(root, scene); }, drawLevel19,
                 {seed, render, {}});
    }

    Level19& game() { return *MiniGameFixture::game(); }
    Level19_AI& ai() { return *game().aiController.get(); }
    FoodHand& hand(bool red) { return *(red ? game().redHand : game().blueHand).get(); }

    // Every serving puts this food index on the table from now on.
    void serveAlways(int index) {
        game().pickFood = [index](int) { return index; };
    }
    // Runs until a serving's food is on the table; its time, or a negative time.
    float untilServed(float within = 8) {
        Level19& g = game();
        if (!waitFor([&] { return !g.randomSpriteSelected; }, within)) return -1;
        if (!waitFor([&] { return g.randomSpriteSelected; }, within)) return -1;
        return now();
    }
    // Runs until game time `t`.
    void until(float t) { waitFor([&] { return now() >= t - 1e-4f; }, 30); }

    Vec2 handOnScreen(bool red) {
        auto p = engine->screenPositionOf(hand(red).gameObject().path());
        return p ? *p : Vec2{};
    }
    // A finger on a hand's touch area (it acts on its first frame).
    void touch(bool red) { engine->tap(handOnScreen(red), red ? kRedFinger : kBlueFinger); }
    // A touch timed so the reach arrives at game time `t`.
    void touchToArrive(bool red, float t) {
        until(t - food::kReachSeconds);
        touch(red);
    }
    bool handAtRest(bool red) {
        FoodHand& h = hand(red);
        return !tween::isTweening(h.gameObject()) && !h.busy() &&
               Vec2::distance(h.transform().position2D(), h.origPos.get()->transform().position2D()) < 1e-3f;
    }
    std::string popupText(bool red) {
        TextRenderer* p = hand(red).popup.get();
        return p && p->gameObject().activeInHierarchy() ? p->text : "";
    }
    std::string scoreText(bool red) { return hand(red).score.get()->text; }
};

}  // namespace fo::game::testing
