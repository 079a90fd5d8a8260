// A game on a headless engine with the test level list (every number opens the template
// controller) and a controllable ad network: tests play it the way a person does, by
// tapping buttons and waiting, and read what the dump and the components show.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/harness/engine.hpp"
#include "engine/harness/services.hpp"
#include "engine/store/pref_store.hpp"
#include "game/game_install.hpp"
#include "game/match/game_manager.hpp"
#include "game/match/ui_manager.hpp"
#include "game/levels/dummy/level_dummy.hpp"
#include "game/services/ads_manager.hpp"
#include "game/tests/fake_ad_network.hpp"
#include "game/tests/headless_game_test.hpp"

namespace fo::game::testing {

// The test level list with the first game's number carrying the traits the product gives
// it (a win there asks for a rating), which a built game brings in its registration and the
// template on that number would not have: for the tests of what those traits do.
inline LevelList testLevelListWithTheFirstGamesTraits() {
    LevelList list = allLevels();
    const LevelList product = productLevelList();
    const LevelEntry& first = *product.at(0);
    list.registerLevel({.key = first.key, .build = buildLevelDummy, .picture = drawLevelDummy, .traits = first.traits});
    LevelList rest = testLevelList();
    for (int i = 1; i < list.size(); ++i) list.registerLevel(i, rest.at(i)->build, rest.at(i)->picture, rest.at(i)->howToPlay);
    return list;
}

class GameFixture : public HeadlessGameTest {
protected:
    FakeAdNetwork::State ads;
    // What boot() installs: the scene to start on, the level list (the template controller
    // on every number when empty), and whether the product's own local ad panel stays in
    // place of the controllable network.
    StartScene startScene = StartScene::Game;
    std::function<LevelList()> levels;
    std::vector<int> lockBadges;
    bool localAds = false;

    // Builds the engine; `beforeInstall` may set stored values the first scene should see.
    void boot(EngineConfig config = {}, const std::function<void(PrefStore&)>& beforeInstall = {},
              bool firstFrame = true) {
        config.headless = true;
        if (config.dataDir.empty()) config.memoryStore = true;
        std::string error;
        engine = Engine::create(config, &error);
        ASSERT_TRUE(engine) << error;
        // The first minute without interstitials is tested on its own; elsewhere it is over.
        engine->prefs().setInt("FirstTime", 1);
        if (beforeInstall) beforeInstall(engine->prefs());
        installGame(*engine, levels ? levels() : testLevelList(), {.start = startScene, .lockBadges = lockBadges});
        AdsManager& a = *AdsManager::instance(rt());
        if (!localAds) a.setNetwork(std::make_unique<FakeAdNetwork>(ads));
        a.pacing().timeToShowAd = 0;
        if (firstFrame) step();
    }
    void SetUp() override { boot(); }

    // Stands the game in the middle of a tournament, as the reload after a tournament game
    // finds it: the keys are written and the game scene is loaded again. (A start resets
    // them, so they cannot be set before boot().)
    void inTournament(int pvp, int start, int gameNum = 0) {
        prefs().setInt("isTornament", 1);  // a tournament is only played once unlocked
        prefs().setInt("isTornamentPvP", pvp);
        prefs().setInt("curTorVal", start);
        prefs().setInt("gameNum", gameNum);
        reloadScene();
    }
    void reloadScene() {
        std::string name = rt().scene().name();
        rt().loadScene(name);
        step();
    }

    // The pacing as at start-up, with a first chance that never comes in a test's time.
    void unpaced() {
        AdPacing p;
        p.timeToShowAd = 1000;
        adsManager().pacing() = p;
    }
    AdsManager& adsManager() { return *AdsManager::instance(rt()); }

    void tapBoard(bool redHalf = true) { engine->tap({200, redHalf ? 720.0f : 240.0f}); }

    Level_Dummy* level(int index) {
        GameObject* root = gm().levelRoot(index);
        return root ? root->getComponent<Level_Dummy>() : nullptr;
    }
    // Opens a level from the home screen list and returns its controller.
    Level_Dummy* open(int index) {
        EXPECT_TRUE(gm().LoadLevelByHomeScreen(index));
        step();
        return level(index);
    }
    // Opens, chooses a mode and waits out the countdown.
    Level_Dummy* playing(int index, bool vsComputer = false) {
        Level_Dummy* l = open(index);
        if (!l) return nullptr;
        if (vsComputer) l->PlayervsAI();
        else l->PlayervsPlayer();
        wait(1.6f);
        return l;
    }
};

}  // namespace fo::game::testing
