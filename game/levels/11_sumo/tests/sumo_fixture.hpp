// Sumo push on a headless engine, opened from the home screen as players open it: the
// product's level list with this game built at its number. Tests press the tap buttons with
// fingers of their own (both sides at once), wait on game time, and read the controller,
// the wrestlers, the screens and the store.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/harness/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/store/pref_store.hpp"
#include "game/game_install.hpp"
#include "game/match/game_manager.hpp"
#include "game/base/level_list.hpp"
#include "game/match/ui_manager.hpp"
#include "game/levels/11_sumo/level_11.hpp"
#include "game/levels/11_sumo/level_11_scene.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {

class SumoTest : public MiniGameTest {
protected:
    static constexpr int kRedFinger = 1, kBlueFinger = 2;

    void SetUp() override { boot(); }

    void boot(const std::function<void(PrefStore&)>& beforeInstall = {}) {
        bootGame("Sumo", buildLevel11, drawLevel11, {1, false, beforeInstall});
    }

    Level_11* game() {
        GameObject* root = gm().levelRoot(levelNumber);
        return root ? root->getComponent<Level_11>() : nullptr;
    }
    Level_11_Sumo& red() { return *game()->redSumo.get(); }
    Level_11_Sumo& blue() { return *game()->blueSumo.get(); }
    Level_11_AI& ai() { return *game()->aiController.get(); }

    void press(const std::string& path) {
        auto p = engine->screenPositionOf(path);
        ASSERT_TRUE(p) << path << " is not in the scene";
        engine->tap(*p);
    }
    // As the level's button on the home screen does (the list may need scrolling to show it).
    void open() {
        ASSERT_TRUE(gm().LoadLevelByHomeScreen(levelNumber));
        step();
    }
    // From the home screen: open sumo, choose the mode, wait out the countdown.
    Level_11& play(bool vsComputer, Difficulty difficulty = Difficulty::Easy) {
        open();
        if (vsComputer) {
            ui().aiDifficultyDropdown.get()->setValue(static_cast<int>(difficulty));
            press("Canvas/choicePanel/Card/pvAiBtn");
        } else {
            press("Canvas/choicePanel/Card/pvpBtn");
        }
        wait(1.6f);
        return *game();
    }

    Vec2 padAt(bool isRed) {
        auto p = engine->screenPositionOf(isRed ? "Levels/Sumo/RedEnd/RedButton" : "Levels/Sumo/BlueEnd/BlueButton");
        EXPECT_TRUE(p);
        return p.value_or(Vec2{});
    }
    // Each side's finger taps its own button every so many frames (0: not at all), both at
    // once, for up to `frames` frames, a press lasting one frame; with `untilDecided` it
    // stops as soon as the bout is decided. Returns the frames run.
    int tapFor(int frames, int redEvery, int blueEvery, bool untilDecided = false) {
        Vec2 redPad = padAt(true), bluePad = padAt(false);
        for (int f = 0; f < frames; ++f) {
            if (untilDecided && !game()->boutOpen()) return f;
            bool r = redEvery > 0 && f % redEvery == 0, b = blueEvery > 0 && f % blueEvery == 0;
            if (r) engine->input().pointerDown(kRedFinger, redPad);
            if (b) engine->input().pointerDown(kBlueFinger, bluePad);
            step();
            if (r) engine->input().pointerUp(kRedFinger);
            if (b) engine->input().pointerUp(kBlueFinger);
        }
        return frames;
    }
    bool shown(const Handle<GameObject>& h) { return h.get() && h.get()->activeInHierarchy(); }
};

}  // namespace fo::game::testing
