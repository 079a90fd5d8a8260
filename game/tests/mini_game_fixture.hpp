// What every mini-game's tests start from: the product, headless, with the game under test
// built in its own place in the level list, and the few calls each test uses to drive it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/harness/engine.hpp"
#include "game/game_install.hpp"
#include "game/match/game_manager.hpp"
#include "game/level_builders.hpp"
#include "game/base/level_list.hpp"
#include "game/match/ui_manager.hpp"

namespace fo::game::testing {

struct MiniGameBoot {
    uint64_t seed = 1;
    bool render = false;
    // Runs on the fresh preferences before the game is installed.
    std::function<void(PrefStore&)> beforeInstall;
};

class MiniGameTest : public ::testing::Test {
public:  // table cases drive matches through these too
    std::unique_ptr<Engine> engine;
    int levelNumber = -1;

    // Starts the product with `build` and `draw` as the mini-game whose key is `key`.
    void bootGame(const std::string& key, LevelBuilder build, LevelPicture draw,
                  const MiniGameBoot& boot = {}) {
        EngineConfig config;
        config.headless = true;
        config.memoryStore = true;
        config.render = boot.render;
        config.seed = boot.seed;
        std::string error;
        engine = Engine::create(config, &error);
        ASSERT_TRUE(engine) << error;
        engine->prefs().setInt("FirstTime", 1);  // the first minute without ads is not ours to test
        if (boot.beforeInstall) boot.beforeInstall(engine->prefs());
        LevelList list = productLevelList();
        auto index = list.indexOfKey(key);
        ASSERT_TRUE(index) << key << " is not in the level list";
        levelNumber = *index;
        list.registerLevel(levelNumber, std::move(build), std::move(draw));
        installGame(*engine, std::move(list));
        step();
    }

    Runtime& rt() { return engine->runtime(); }
    PrefStore& prefs() { return engine->prefs(); }
    UIManager& ui() { return *UIManager::Instance(rt()); }
    GameManager& gm() { return *GameManager::Instance(rt()); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->frame(Engine::kHeadlessFrame);
    }
    void wait(float seconds) { engine->advance(seconds); }
};

}  // namespace fo::game::testing
