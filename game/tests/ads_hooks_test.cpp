// The advertising hooks with a network the tests control: the in-level pause and its
// branches, the between-matches panel, the rewarded ad, and the faults that could leave
// the game paused or reload it twice.
#include "game/tests/game_fixture.hpp"

namespace fo::game::testing {
namespace {

// Both helpers look up the runtime and the panel afresh on each call, so they stay right after
// boot() or a reload has replaced the scene.
class AdsTest : public GameFixture {
protected:
    float timeScale() { return rt().time().timeScale; }
    bool panel() { return shown("AdsManager/LoadingPanel"); }
};

struct InLevelCase {
    const char* name;
    // False makes the test call unpaced() first, so that pacing refuses the ad.
    bool paced;
    // Seconds written to FirstTimeMinimunVal; a value above zero, such as the 30 in FirstMinute,
    // holds the ad back.
    float grace;
    int adFree;
    bool ready;
    bool expectPause;  // the game is paused once the delay has run
};
// Test names and failure lines show the case by its name.
void PrintTo(const InLevelCase& c, std::ostream* os) { *os << c.name; }


class InLevelAdTest : public AdsTest, public ::testing::WithParamInterface<InLevelCase> {};

TEST_P(InLevelAdTest, PausesOnlyWhenAnAdIsAllowedAndShowing) {
    const InLevelCase& c = GetParam();
    if (!c.paced) unpaced();
    adsManager().FirstTimeMinimunVal = c.grace;
    prefs().setInt("ADFree24", c.adFree);
    ads.interstitialReady = c.ready;
    ASSERT_NE(playing(10), nullptr);
    // The 0.2 s delay ends inside the 0.25 s wait, so the checks look about 0.05 s after the
    // decision: an allowed ad has stopped the clock by then, a refused one has left the scale at
    // 1.
    adsManager().AdInLevel(0.2f);
    wait(0.25f);
    EXPECT_EQ(timeScale(), c.expectPause ? 0.0f : 1.0f);
    EXPECT_EQ(ads.interstitialsShown, c.expectPause ? 1 : 0);
    wait(0.4f);  // real time: the panel's fill has run out
    EXPECT_FALSE(panel());
    if (c.expectPause) {
        EXPECT_EQ(timeScale(), 0.0f);  // still waiting for the ad to close
        FakeAdNetwork::close(ads);
        EXPECT_EQ(timeScale(), 1.0f);
        EXPECT_FALSE(adsManager().canShowAd());  // the pacing interval starts again
    }
    // Refused cases must end here too: a flow left running would make the next ad call be ignored.
    EXPECT_EQ(adsManager().flow(), AdsManager::Flow::None);
}

// The first four rows each differ from Shown in a single input (pacing, grace, ad-free flag,
// availability), so a failing row names the condition that was not honoured.
INSTANTIATE_TEST_SUITE_P(
    Branches, InLevelAdTest,
    ::testing::Values(InLevelCase{"NotPacedYet", false, 0, 0, true, false},
                      InLevelCase{"FirstMinute", true, 30, 0, true, false},
                      InLevelCase{"AdFreePeriod", true, 0, 1, true, false},
                      InLevelCase{"NoneAvailable", true, 0, 0, false, false},
                      InLevelCase{"Shown", true, 0, 0, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, ThePanelFillsOnRealTimeWhileTheGameIsPaused) {
    ads.interstitialReady = true;
    ASSERT_NE(playing(10), nullptr);
    adsManager().AdInLevel(0.1f);
    wait(0.15f);
    ASSERT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(panel());
    float gameTime = now();
    // With the time scale at 0 this wait moves real time alone. The panel came up about 0.05 s
    // earlier, so the fill is checked some 0.15 s in, when it must have started but not finished.
    wait(0.1f);
    Image* fill = adsManager().dummyfillImage.get();
    ASSERT_NE(fill, nullptr);
    EXPECT_GT(fill->fillAmount(), 0.2f);
    EXPECT_LT(fill->fillAmount(), 1.0f);
    EXPECT_EQ(now(), gameTime);  // game time stands still meanwhile
    // A failed ad sends no close, so the failure itself has to resume the game.
    FakeAdNetwork::fail(ads);
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(AdsTest, ASecondCallCannotUnpauseAShowingAd) {
    ads.interstitialReady = true;
    ASSERT_NE(playing(10), nullptr);
    adsManager().AdInLevel(0.1f);
    wait(0.15f);
    ASSERT_EQ(timeScale(), 0.0f);
    // While the ad shows, the chance is used up; a second call would once have unpaused.
    adsManager().AdInLevel(0.2f);
    // The calls with and without a delay are both tried, since either one could reach the code
    // that puts the time scale back to 1.
    adsManager().AdInLevel();
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_EQ(ads.interstitialsShown, 1);
    EXPECT_TRUE(logged("ad", "ignored: the InLevel ad flow is still running"));
    FakeAdNetwork::close(ads);
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(AdsTest, ACloseThatNeverComesDoesNotPauseForEver) {
    ads.interstitialReady = true;
    // The ad starts about 0.1 s in. The first check comes at 1.65 s, some 1.55 s into the ad and
    // under the limit of 2; the second at 2.65 s is past it. The limit has to count real time,
    // because game time is stopped.
    adsManager().interstitialTimeout = 2;
    ASSERT_NE(playing(10), nullptr);
    adsManager().AdInLevel(0.1f);
    wait(0.15f);
    ASSERT_EQ(timeScale(), 0.0f);
    wait(1.5f);
    EXPECT_EQ(timeScale(), 0.0f);
    wait(1.0f);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(logged("ad", "no close after the time-out"));
    EXPECT_EQ(adsManager().flow(), AdsManager::Flow::None);
}

TEST_F(AdsTest, AReloadWhilePausedResumesTheGameAndIgnoresTheLateClose) {
    ads.interstitialReady = true;
    ASSERT_NE(playing(10), nullptr);
    adsManager().AdInLevel(0.1f);
    wait(0.15f);
    ASSERT_EQ(timeScale(), 0.0f);
    // The time scale belongs to the runtime, so a new scene would start frozen if the old one's ad
    // did not give it back on the way out.
    ui().ResetGame();
    step(2);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(shown("Canvas/HomeSCreen"));
    EXPECT_FALSE(panel());
    EXPECT_EQ(adsManager().flow(), AdsManager::Flow::None);
    // This close answers the ad of the scene that is gone. It must leave the new scene alone and
    // be logged as late.
    FakeAdNetwork::close(ads);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(logged("ad", "late answer"));
}

TEST_F(AdsTest, TheDelayRechecksTheConditions) {
    ads.interstitialReady = true;
    ASSERT_NE(playing(10), nullptr);
    adsManager().AdInLevel(0.5f);
    // Set after AdInLevel has accepted the call but before its 0.5 s are over, so a check made at
    // the call alone would miss it.
    prefs().setInt("ADFree24", 1);  // an ad-free period began meanwhile
    wait(0.6f);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(ads.interstitialsShown, 0);
    EXPECT_TRUE(logged("ad", "the chance passed during the delay"));
}

TEST_F(AdsTest, BetweenMatchesPanelRequestsThePacedAdThenReloads) {
    struct Case {
        bool paced, ready, fixed;
        int shown;
    };
    // In order: a paced ad is shown; the timer call respects pacing and shows none; the fixed call
    // shows one although pacing would refuse; with none ready, none is shown. All four still
    // reload.
    for (Case c : {Case{true, true, false, 1}, Case{false, true, false, 0}, Case{false, true, true, 1},
                   Case{true, false, false, 0}}) {
        // A fresh network and a fresh boot keep the counts and the pacing of one case out of the
        // next. The load count is read after the boot, which would otherwise be counted as a
        // reload.
        ads = {};
        boot();
        if (!c.paced) unpaced();
        ads.interstitialReady = c.ready;
        uint64_t loads = rt().sceneLoadCount();
        if (c.fixed) adsManager().AdCallFixed();
        else adsManager().AdCallTimer(false);
        EXPECT_TRUE(panel());
        EXPECT_FALSE(ui().DetectInput());
        // In the paced cases too, canShowAd() is already false here, although no ad has been shown
        // yet.
        EXPECT_FALSE(adsManager().canShowAd());
        // The two waits bracket the request: nothing at 0.75 s, shown by 0.85 s after the call.
        wait(0.75f);
        EXPECT_EQ(ads.interstitialsShown, 0);
        wait(0.1f);
        // The flags print as digits on failure, so 011 is the unpaced, ready, fixed case.
        EXPECT_EQ(ads.interstitialsShown, c.shown) << c.paced << c.ready << c.fixed;
        if (!c.paced && !c.fixed) {
            EXPECT_TRUE(logged("debug", "Time is not Cpmplete :: "));
        }
        FakeAdNetwork::close(ads);
        // Brings the total to about 3.05 s, by which time the panel has run out and reloaded the
        // scene once.
        wait(2.2f);
        EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
        EXPECT_FALSE(panel());
    }
}

TEST_F(AdsTest, AnInterstitialStillUpHoldsTheReloadUntilItCloses) {
    ads.interstitialReady = true;
    uint64_t loads = rt().sceneLoadCount();
    adsManager().AdCallTimer(false);
    // Longer than the 3.05 s within which the test above sees its reload, so here it is the open
    // ad that holds it back.
    wait(3.5f);
    EXPECT_EQ(ads.interstitialsShown, 1);
    EXPECT_EQ(rt().sceneLoadCount(), loads);
    FakeAdNetwork::close(ads);
    step(2);
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
}

TEST_F(AdsTest, AnExitDuringAnInLevelAdWaitsForItAndThenGoesHome) {
    // The exit (or a decided match) reaches the panel while an in-level ad is on its way or
    // showing: the match is over for the level, so refusing it would strand the players.
    struct Case {
        const char* name;
        float exitAfter;  // seconds after AdInLevel(0.2)
        bool ready;
    };
    // AdInLevel waits 0.2 s, so 0.05 s falls within its delay, and 0.3 s is 0.1 s after it: with
    // an ad ready that one is showing, with none the panel is still filling.
    for (const Case& c : {Case{"DuringTheDelay", 0.05f, false}, Case{"WhileTheAdShows", 0.3f, true},
                          Case{"DuringTheFillWithNoAd", 0.3f, false}}) {
        SCOPED_TRACE(c.name);
        ads = {};
        boot();
        ads.interstitialReady = c.ready;
        ASSERT_NE(playing(10), nullptr);
        uint64_t loads = rt().sceneLoadCount();
        adsManager().AdInLevel(0.2f);
        wait(c.exitAfter);
        adsManager().AdCallTimer(false);
        adsManager().AdCallTimer(false);  // a second call joins the first
        EXPECT_TRUE(logged("ad", "AdCallTimer(false) waits for the"));
        // Gives the in-level flow time to finish by itself where no ad is up; the case with an ad
        // needs the close below.
        wait(1.0f);
        if (c.ready) FakeAdNetwork::close(ads);
        // Covers the roughly 3 s of the between-matches panel that starts once the in-level flow
        // is over.
        wait(4.0f);
        EXPECT_EQ(rt().sceneLoadCount(), loads + 1) << "the exit reloads once the ad is over";
        EXPECT_EQ(adsManager().flow(), AdsManager::Flow::None);
        EXPECT_EQ(timeScale(), 1.0f);
    }
}

TEST_F(AdsTest, InGamePanelDoesNotReload) {
    uint64_t loads = rt().sceneLoadCount();
    adsManager().AdCallTimer(true);
    // Past the 3 s or so after which AdCallTimer(false) reloads, so a reload would have shown by
    // now.
    wait(3.2f);
    EXPECT_EQ(rt().sceneLoadCount(), loads);
    EXPECT_FALSE(panel());
    EXPECT_EQ(adsManager().flow(), AdsManager::Flow::None);
}

TEST_F(AdsTest, ARewardAfterItsSceneIsGoneStillUnlocksButRunsNothing) {
    bool ran = false;
    // Two callbacks with different lives: the first belongs to the scene and is dropped with it,
    // the second is handed the runtime as an argument and so can still run after the reload.
    adsManager().ShowRewardedAd([&] { ran = true; }, "Ludo_Locked", AdsManager::kUnlockGameQuestion,
                                [](Runtime& r) { Services::of(r).prefs.setInt("Bought", 1); });
    ui().ResetGame();
    step(2);
    FakeAdNetwork::reward(ads);
    EXPECT_FALSE(ran);
    // The default of 1 means locked, so a key that was never written would fail here instead of
    // passing as unlocked.
    EXPECT_EQ(prefs().getInt("Ludo_Locked", 1), 0);
    EXPECT_EQ(prefs().getInt("Bought"), 1) << "what the reward buys is kept whatever the scene";
    EXPECT_TRUE(logged("ad", "its callback is dropped"));
}

TEST_F(AdsTest, FirstHomeScreenOpensTheOneMinuteGraceOnce) {
    boot({}, [](PrefStore& p) { p.setInt("FirstTime", 0); });
    EXPECT_NEAR(adsManager().FirstTimeMinimunVal, 60, 0.05f);  // one frame has run down
    EXPECT_EQ(prefs().getInt("FirstTime"), 1);
    wait(1.0f);
    EXPECT_NEAR(adsManager().FirstTimeMinimunVal, 59, 0.05f);
    ui().ResetGame();
    step(2);
    // About 59 s were left before the reload; a grace opened again would read close to 60 and
    // fail.
    EXPECT_LT(adsManager().FirstTimeMinimunVal, 59.1f);  // a later home screen does not extend it
}

class ProductAdsTest : public AdsTest {
protected:
    // The product's own network: no interstitials, the local "Unlock this game?" panel.
    void SetUp() override {
        EngineConfig config;
        config.memoryStore = true;
        std::string error;
        engine = Engine::create(config, &error);
        ASSERT_TRUE(engine) << error;
        // Set before installGame, whose first home screen would otherwise open the one-minute
        // grace and hide whether the network had an ad.
        prefs().setInt("FirstTime", 1);
        installGame(*engine, testLevelList());
        adsManager().pacing().timeToShowAd = 0;
        step();
    }
};

TEST_F(ProductAdsTest, NoInterstitialEverAndTheLocalUnlockPanel) {
    ASSERT_NE(playing(10), nullptr);
    adsManager().AdInLevel(0.1f);
    wait(0.15f);
    EXPECT_EQ(timeScale(), 1.0f);  // none available: straight back to time scale 1
    wait(0.5f);
    // Cancel has to come first: confirming writes Ludo_Locked as 0 and logs the event, and both
    // would carry over into a later cancel pass, which expects 1 and no event.
    for (bool confirm : {false, true}) {
        gm().LoadLevelByHomeScreen(25, true);
        EXPECT_TRUE(shown("AdsManager/RewardPanel"));
        EXPECT_EQ(labelText("AdsManager/RewardPanel/Caption"), "Unlock this game?");
        EXPECT_FALSE(ui().DetectInput());
        press(confirm ? "AdsManager/RewardPanel/Confirm" : "AdsManager/RewardPanel/Cancel");
        EXPECT_FALSE(shown("AdsManager/RewardPanel"));
        EXPECT_EQ(prefs().getInt("Ludo_Locked", 1), confirm ? 0 : 1);
        EXPECT_EQ(logged("event", "rew_Ludo_unlock"), confirm);
    }
}

}  // namespace
}  // namespace fo::game::testing
