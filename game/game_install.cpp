#include "game/game_install.hpp"

#include "engine/harness/engine.hpp"
#include "engine/harness/services.hpp"
#include "engine/store/data_dir.hpp"
#include "game/base/game_context.hpp"
#include "game/match/game_manager.hpp"
#include "game/game_scene.hpp"
#include "game/base/pref_keys.hpp"
#include "game/front/splash_scene.hpp"
#include "game/services/analytics.hpp"

namespace fo::game {

namespace {

std::string eventLogPath(const EngineConfig& config, Runtime& rt) {
    std::string dir = config.dataDir;
    if (dir.empty() && !config.memoryStore) {
        std::string error;
        dir = defaultDataDir(&error).string();
        if (dir.empty()) rt.log().debug("design events: no data directory (" + error + "); kept in the run's log");
    }
    return dir.empty() ? std::string() : dir + "/events.log";
}

}  // namespace

void installGame(Engine& engine, LevelList levels, GameSetup setup) {
    Runtime& rt = engine.runtime();
    installGameContext(rt, std::move(levels), std::move(setup.lockBadges));
    installAnalytics(rt, eventLogPath(engine.config(), rt));
    rt.registerScene(kSplashSceneName, buildSplashScene);
    rt.registerScene(kGameSceneName, buildGameScene);
    if (setup.start == StartScene::Splash) {
        rt.loadScene(kSplashSceneName);  // the splash makes the start-up resets itself
        return;
    }
    // A start straight into the game is still a start: no tournament of an earlier session
    // survives it, and the list opens at the top.
    resetAtStartUp(Services::of(rt).prefs);
    rt.loadScene(kGameSceneName);
}

std::optional<std::string> openLevelAtStart(Engine& engine, int index) {
    Runtime& rt = engine.runtime();
    if (auto why = levelListOf(rt).whyNotOpenable(index)) return "--level " + std::to_string(index) + ": " + *why;
    if (rt.hasActiveScene() && rt.scene().name() == kSplashSceneName) {
        // What the splash would have done before the game scene.
        resetAtStartUp(Services::of(rt).prefs);
        rt.loadScene(kGameSceneName);
    }
    GameManager* gm = GameManager::Instance(rt);
    if (!gm) return "--level " + std::to_string(index) + ": the game scene is not loaded";
    gm->isTest = true;
    gm->testLevelNumber = index;
    return std::nullopt;
}

}  // namespace fo::game
