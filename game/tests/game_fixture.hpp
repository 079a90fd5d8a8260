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
#include "engine/input/input_system.hpp"
#include "engine/store/pref_store.hpp"
#include "game/game_install.hpp"
#include "game/match/game_manager.hpp"
#include "game/match/ui_manager.hpp"
#include "game/levels/dummy/level_dummy.hpp"
#include "game/services/ads_manager.hpp"
#include "game/tests/fake_ad_network.hpp"

namespace fo::game::testing {

class GameFixture : public ::testing::Test {
protected:
    std::unique_ptr<Engine> engine;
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
    Runtime& rt() { return engine->runtime(); }
    PrefStore& prefs() { return engine->prefs(); }
    UIManager& ui() { return *UIManager::Instance(rt()); }
    GameManager& gm() { return *GameManager::Instance(rt()); }
    AdsManager& adsManager() { return *AdsManager::instance(rt()); }
    float now() const { return engine->runtime().time().time; }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->frame(Engine::kHeadlessFrame);
    }
    void wait(float seconds) { engine->advance(seconds); }

    GameObject* find(const std::string& path) { return rt().scene().find(path); }
    template <class T>
    T* component(const std::string& path) {
        GameObject* g = find(path);
        return g ? g->getComponent<T>() : nullptr;
    }
    bool shown(const std::string& path) {
        GameObject* g = find(path);
        return g && g->activeInHierarchy();
    }
    // Taps the centre of a named object, as a finger would. It must be there to be
    // pressed: a press that would land on something else (a hidden button, a row scrolled
    // out of the list) fails here rather than as a puzzling outcome later. Tap the point
    // itself to show that a hidden thing ignores a finger.
    void press(const std::string& path) {
        auto p = engine->screenPositionOf(path);
        ASSERT_TRUE(p) << path << " is not in the scene";
        if (auto why = engine->whyPressMisses(path)) {
            ADD_FAILURE() << "press " << path << ": " << *why;
            return;
        }
        engine->tap(*p);
    }
    // Taps where a named object is, whatever lies over it or whether it shows at all: for
    // tests that a hidden or covered thing ignores the finger.
    void tapWhere(const std::string& path) {
        auto p = engine->screenPositionOf(path);
        ASSERT_TRUE(p) << path << " is not in the scene";
        engine->tap(*p);
    }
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

    std::string labelText(const std::string& path) {
        GameObject* g = find(path);
        Label* l = g ? g->getComponent<Label>() : nullptr;
        return l ? l->text : "<no label at " + path + ">";
    }
    bool logged(const char* category, const std::string& text) { return rt().log().contains(category, text); }
    uint64_t count(const char* category) { return rt().log().count(category); }
    // Entries of a category whose text contains `needle`.
    int countOf(const char* category, const std::string& needle) {
        int n = 0;
        for (const LogEntry& e : rt().log().entries())
            if (e.category == category && e.text.find(needle) != std::string::npos) ++n;
        return n;
    }
};

}  // namespace fo::game::testing
