// The hand slap on a headless engine, opened from the home screen as a player would: the
// product's level list with this game built at its number. Tests touch the hands where they
// lie on screen, wait on game time, and read the controller, the hands and the logs.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "engine/harness/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/store/pref_store.hpp"
#include "engine/tween/tweens.hpp"
#include "game/game_install.hpp"
#include "game/match/game_manager.hpp"
#include "game/base/level_list.hpp"
#include "game/match/ui_manager.hpp"
#include "game/levels/09_slap/level_09.hpp"
#include "game/levels/09_slap/level_09_ai.hpp"
#include "game/levels/09_slap/level_09_scene.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class SlapTest : public MiniGameTest {
public:  // the table cases of the tests drive the match through these too

    void SetUp() override { boot(); }

    void boot(SlapControls controls = SlapControls::Touch, uint64_t seed = 1, bool render = false) {
        bootWith([controls](GameObject& root) { buildLevel09With(root, controls); }, seed, render);
    }
    void bootWith(LevelBuilder builder, uint64_t seed = 1, bool render = false) {
        bootGame("Slap", std::move(builder), drawLevel09, {seed, render, {}});
    }

    float now() { return rt().time().time; }
    // Frames until `done` holds; false when `seconds` of game time pass first.
    bool waitFor(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += Engine::kHeadlessFrame) {
            if (done()) return true;
            step();
        }
        return done();
    }

    Level_09& game() { return *gm().levelRoot(levelNumber)->getComponent<Level_09>(); }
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

    void press(const std::string& path) {
        auto p = engine->screenPositionOf(path);
        ASSERT_TRUE(p) << path << " is not in the scene";
        engine->tap(*p);
    }
    // From the home screen: open the hand slap (as its button in the list does), choose the
    // mode, wait out the countdown.
    Level_09& play(bool vsComputer, Difficulty difficulty = Difficulty::Easy) {
        EXPECT_TRUE(gm().LoadLevelByHomeScreen(levelNumber));
        step();
        if (vsComputer) {
            ui().aiDifficultyDropdown.get()->setValue(static_cast<int>(difficulty));
            press("Canvas/choicePanel/Card/pvAiBtn");
        } else {
            press("Canvas/choicePanel/Card/pvpBtn");
        }
        wait(1.6f);
        return game();
    }

    // Where a hand lies on screen now.
    Vec2 handOnScreen(bool red) {
        auto p = engine->screenPositionOf(hand(red).gameObject().path());
        return p ? *p : Vec2{};
    }
    // A finger on a hand: down and up a frame apart (the touch acts on the first frame).
    void touch(bool red, int pointer = 0) { engine->tap(handOnScreen(red), pointer); }
    void fingerDown(int pointer, Vec2 screen) { engine->input().pointerDown(pointer, screen); }
    void fingerMove(int pointer, Vec2 screen) { engine->input().pointerMove(pointer, screen); }
    void fingerUp(int pointer) { engine->input().pointerUp(pointer); }

    // Two players, red's slap passed to blue by a dodge in time; blue at its ready place.
    void giveSlapToBlue() {
        touch(true);
        wait(0.05f);
        touch(false);
        ASSERT_TRUE(waitFor([&] { return game().currentPlayer == Player::Player2; }, 2)) << "red's slap did not miss";
        ASSERT_TRUE(waitFor([&] { return handReady(false) && handAtRest(true); }, 2));
    }

    int countOf(const char* category, const std::string& needle) {
        int n = 0;
        for (const LogEntry& e : rt().log().entries())
            if (e.category == category && e.text.find(needle) != std::string::npos) ++n;
        return n;
    }
};

}  // namespace fo::game::testing
