// What every mini-game's tests start from: the product, headless, with the game under test
// built in its own place in the level list, and the calls each test uses to open it and
// start a match the way players do. A game's own fixture derives from MiniGameFixture with
// its controller and keeps only what is special to that game.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/harness/engine.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/base/enums.hpp"
#include "game/base/level_list.hpp"
#include "game/game_install.hpp"
#include "game/level_builders.hpp"
#include "game/match/game_manager.hpp"
#include "game/match/level.hpp"
#include "game/match/ui_manager.hpp"
#include "game/tests/headless_game_test.hpp"

namespace fo::game::testing {

struct MiniGameBoot {
    uint64_t seed = 1;
    bool render = false;
    // Runs on the fresh preferences before the game is installed.
    std::function<void(PrefStore&)> beforeInstall;
    // The screen, in pixels: 9:16 unless a test asks for a taller one.
    int width = 540, height = 960;
};

// The countdown is 1.5 s; this is the first frame of play after it.
inline constexpr float kPastTheCountdown = 1.6f;

class MiniGameTest : public HeadlessGameTest {
public:  // table cases drive matches through these too
    int levelNumber = -1;

    // Starts the product with `build` and `draw` as the mini-game whose key is `key`.
    void bootGame(const std::string& key, LevelBuilder build, LevelPicture draw,
                  const MiniGameBoot& boot = {}) {
        LevelList list = productLevelList();
        auto index = list.indexOfKey(key);
        ASSERT_TRUE(index) << key << " is not in the level list";
        list.registerLevel(*index, std::move(build), std::move(draw));
        install(std::move(list), *index, boot);
    }
    // Starts the product as it ships, with level `index` as the game under test.
    void bootProduct(int index, const MiniGameBoot& boot = {}) { install(productLevelList(), index, boot); }

    // The controller of the game under test, seen as any mini-game.
    Level* level() {
        GameObject* root = gm().levelRoot(levelNumber);
        return root ? root->getComponent<Level>() : nullptr;
    }

    static std::string levelButton(int index) {
        return "Canvas/HomeSCreen/LevelList/Content/Level " + std::to_string(index);
    }
    // As the level's button on the home screen does (the list may need scrolling to show it).
    void open() {
        ASSERT_TRUE(gm().LoadLevelByHomeScreen(levelNumber));
        step();
    }
    // As a player opens it: the home list dragged with a finger until the level's row is
    // in view, then the row pressed.
    void openFromHome() {
        const std::string row = levelButton(levelNumber);
        for (int drag = 0; drag < 12 && engine->whyPressMisses(row); ++drag) scrollHomeListToward(row);
        press(row);
    }
    // Presses the mode button; against the computer, at `difficulty` as the dropdown shows it.
    void chooseMode(bool vsComputer, Difficulty difficulty = Difficulty::Easy) {
        if (vsComputer) {
            ui().aiDifficultyDropdown.get()->setValue(static_cast<int>(difficulty));
            press("Canvas/choicePanel/Card/pvAiBtn");
        } else {
            press("Canvas/choicePanel/Card/pvpBtn");
        }
    }

private:
    void install(LevelList list, int index, const MiniGameBoot& boot) {
        EngineConfig config;
        config.headless = true;
        config.memoryStore = true;
        config.render = boot.render;
        config.seed = boot.seed;
        config.width = boot.width;
        config.height = boot.height;
        std::string error;
        engine = Engine::create(config, &error);
        ASSERT_TRUE(engine) << error;
        engine->prefs().setInt("FirstTime", 1);  // the first minute without ads is not ours to test
        if (boot.beforeInstall) boot.beforeInstall(engine->prefs());
        ASSERT_TRUE(list.built(index)) << "level " << index << " is not built";
        levelNumber = index;
        installGame(*engine, std::move(list));
        step();
    }
    // One slow drag that brings the row toward the middle of the list's view (as far as
    // one drag within the view can), then the list left to come to rest.
    void scrollHomeListToward(const std::string& row) {
        ScrollView* list = ui()._contentTransform.get();
        auto at = engine->screenPositionOf(row);
        ASSERT_TRUE(list && at) << "no home list or no " << row;
        Rect view = rectOf(*list).screenRect();
        const float top = view.y + view.h * 0.1f, bottom = view.y + view.h * 0.9f;
        const float from = std::clamp(at->y, top, bottom);
        const float to = std::clamp(from + (view.y + view.h / 2 - at->y), top, bottom);
        const float x = view.x + view.w / 2;
        constexpr int kMoves = 20;
        fingerDown(kRedFinger, {x, from});
        step();
        for (int i = 1; i <= kMoves; ++i) {
            const float t = float(i) / kMoves;
            fingerMove(kRedFinger, {x, from + (to - from) * (1 - (1 - t) * (1 - t))});  // easing out: no fling
            step();
        }
        fingerUp(kRedFinger);
        step();
        waitFor([list] { return list->velocity() == 0; }, 3.0f);
    }
};

template <class Controller>
class MiniGameFixture : public MiniGameTest {
public:
    // Set by a game whose row shows on the home list as it opens: play() presses it.
    bool opensByItsButton = false;

    Controller* game() {
        GameObject* root = gm().levelRoot(levelNumber);
        return root ? root->getComponent<Controller>() : nullptr;
    }
    // From the home screen: open the game, choose the mode, wait out the countdown.
    Controller& play(bool vsComputer, Difficulty difficulty = Difficulty::Easy) {
        if (opensByItsButton) openFromHome();
        else open();
        chooseMode(vsComputer, difficulty);
        wait(kPastTheCountdown);
        return *game();
    }
};

}  // namespace fo::game::testing
