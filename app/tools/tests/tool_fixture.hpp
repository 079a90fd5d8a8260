// Engines for the tools' tests: headless, in memory, with the template mini-game on every
// level number (the product may have none built yet), optionally with a test's own extra
// piece installed beside the game.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/harness/engine.hpp"
#include "game/game_install.hpp"
#include "game/levels/dummy/level_dummy.hpp"

namespace fo::tools::testing {

struct ToolEngineSetup {
    bool render = false;
    int width = 540, height = 960;
    uint64_t seed = 1;
};

inline std::unique_ptr<Engine> makeEngine(const ToolEngineSetup& setup = {}) {
    EngineConfig c;
    c.headless = true;
    c.render = setup.render;
    c.width = setup.width;
    c.height = setup.height;
    c.seed = setup.seed;
    c.memoryStore = true;
    std::string error;
    auto e = Engine::create(c, &error);
    EXPECT_TRUE(e) << error;
    return e;
}

inline void installTemplateGame(Engine& e) { game::installGame(e, game::testLevelList()); }

// A component that survives reloads, for pieces a test adds to the game.
template <class T>
T& persistent(Engine& e, const std::string& name) {
    GameObject& g = e.runtime().scene().createObject(name);
    g.dontDestroyOnLoad();
    return g.addComponent<T>();
}

}  // namespace fo::tools::testing
