// The shape buttons and their stored keys, with the in-memory store and an ad network the
// test controls: what the row shows, selecting (and selecting again), unlocking one shape or
// a bundle through a reward, and a reward that arrives after the scene that asked is gone.
#include "game/services/ads_manager.hpp"
#include "game/levels/34_dalgona/tests/dalgona_fixture.hpp"
#include "game/tests/fake_ad_network.hpp"

namespace fo::game::testing {
namespace {

// Drives the row of shape and bundle buttons through presses and ad rewards, and reads the outcome
// from the stored keys, the logged events, the icons and the candies. Each boot opens a new game
// and plugs in an ad network that reports into `ads`. A test then presses a button, steps so that
// the press takes effect, and decides through `ads` whether the reward comes. Changes to the
// candies need a further wait, since a newly selected shape is built only after a delay.
class ShapeButtons : public DalgonaTest {
public:
    FakeAdNetwork::State ads;

    void SetUp() override { boot(); }
    // Hides the fixture's own boot, so a test that boots again also gets the fake network. The
    // base boot has to run first, because the network is handed to the ads manager of the game it
    // opens. Clearing `ads` restarts its counts, so a second boot in one test again expects
    // `rewardedShown` to be 1.
    void boot(std::function<void(PrefStore&)> prefs = {}) {
        DalgonaTest::boot(std::move(prefs));
        ads = {};
        AdsManager::instance(rt())->setNetwork(std::make_unique<FakeAdNetwork>(ads));
    }
    Level_34_Button& button(int shape) { return *game()->allButtons[size_t(shape)].get(); }
    Level_34_BundleRew& bundle(int n) { return *game()->allBundles[size_t(n)].get(); }
    bool adShown(int shape) { return shown(button(shape).adIcon); }
    bool selected(int shape) { return shown(button(shape).selectedIcon); }
    // Asks about the whole hierarchy, so a button under a hidden parent counts as not showing.
    bool showing(int shape) { return button(shape).gameObject().activeInHierarchy(); }
};

TEST_F(ShapeButtons, TheRowShowsTheFreeShapeSelectedAndTheRestLocked) {
    play(false);
    EXPECT_EQ(prefs().getInt("Dalgona_Shape_0"), 1) << "the first shape is stored as unlocked when shown";
    EXPECT_TRUE(showing(0) && showing(1));
    EXPECT_FALSE(adShown(0));
    EXPECT_TRUE(adShown(1));
    EXPECT_TRUE(selected(0));
    EXPECT_FALSE(selected(1));
    // Shapes 2 to 5 are hidden altogether, unlike shape 1, which shows with an ad icon.
    for (int shape = 2; shape < 6; ++shape) EXPECT_FALSE(showing(shape)) << "shape " << shape << " waits for its bundle";
    EXPECT_TRUE(bundle(0).gameObject().activeInHierarchy() && bundle(1).gameObject().activeInHierarchy());
}

TEST_F(ShapeButtons, SelectingAShapeStartsBothCandiesAgainAndSelectingItAgainDoesNothing) {
    // Shape 1 is stored as unlocked beforehand, so the press selects it directly without a reward.
    boot([](PrefStore& p) { p.setInt("Dalgona_Shape_1", 1); });
    play(false);
    grab(false);
    walk(false, 0, 50);
    ASSERT_GT(cracked(false), 0);
    press(button(1).gameObject().handle());
    step();
    EXPECT_EQ(prefs().getInt("Dalgona_Level"), 1);
    EXPECT_EQ(countOf("event", "Dalgona_Shape_1_Selected"), 1);
    EXPECT_TRUE(candy(true).candyFailed && candy(false).candyFailed);
    EXPECT_TRUE(selected(1));
    EXPECT_FALSE(selected(0));
    // Both candies count as failed from the selection until the fresh ones are built 0.75 s later;
    // 0.8 s is just past that.
    wait(0.8f);
    for (bool red : {true, false}) {
        EXPECT_EQ(candy(red).levelDalgonaName, "circle");
        EXPECT_EQ(cracked(red), 0);
        EXPECT_FALSE(candy(red).candyFailed);
    }
    // Some pieces are cut on the new candy first, so a needless rebuild would show as a lost
    // count.
    grab(true);
    walk(true, 0, 30);
    const int cut = cracked(true);
    ASSERT_GT(cut, 0);
    lift(true);
    press(button(1).gameObject().handle());
    step();
    // Still the one event from the first press, so the second press did not select again.
    EXPECT_EQ(countOf("event", "Dalgona_Shape_1_Selected"), 1);
    EXPECT_FALSE(candy(true).candyFailed);
    EXPECT_EQ(cracked(true), cut);
}

TEST_F(ShapeButtons, ALockedShapeIsUnlockedAndSelectedByItsReward) {
    play(false);
    press(button(1).gameObject().handle());
    step();
    ASSERT_EQ(ads.rewardedShown, 1);
    EXPECT_EQ(prefs().getInt("Dalgona_Level"), 0) << "nothing before the reward";
    // Closed without a reward: still locked.
    FakeAdNetwork::closeRewardedEarly(ads);
    EXPECT_EQ(prefs().getInt("Dalgona_Shape_1"), 0);
    press(button(1).gameObject().handle());
    step();
    // The count runs on from the first ad, so 2 shows that closing one early does not stop the
    // button from asking again.
    ASSERT_EQ(ads.rewardedShown, 2);
    FakeAdNetwork::reward(ads);
    step();
    EXPECT_EQ(prefs().getInt("Dalgona_Shape_1"), 1);
    EXPECT_EQ(countOf("event", "Dalgona_Shape_1_Unlocked_Rew"), 1);
    EXPECT_EQ(prefs().getInt("Dalgona_Level"), 1);
    EXPECT_FALSE(adShown(1));
    EXPECT_TRUE(selected(1));
    wait(0.8f);
    EXPECT_EQ(candy(true).levelDalgonaName, "circle");
}

TEST_F(ShapeButtons, ABundleUnlocksItsTwoShapesAndSelectsTheFirst) {
    play(false);
    press(bundle(1).gameObject().handle());
    step();
    ASSERT_EQ(ads.rewardedShown, 1);
    FakeAdNetwork::reward(ads);
    step();
    EXPECT_EQ(countOf("event", "Dalgona_Bundle_1_Unlocked_Rew"), 1);
    EXPECT_EQ(prefs().getInt("Dalgona_Bundle_1"), 1);
    EXPECT_EQ(prefs().getInt("Dalgona_Shape_4"), 1);
    EXPECT_EQ(prefs().getInt("Dalgona_Shape_5"), 1);
    // Bundle 1 holds shapes 4 and 5, and the lower of them becomes the selected level.
    EXPECT_EQ(prefs().getInt("Dalgona_Level"), 4);
    EXPECT_FALSE(bundle(1).gameObject().activeInHierarchy());
    EXPECT_TRUE(showing(4) && showing(5));
    EXPECT_TRUE(selected(4));
    EXPECT_FALSE(adShown(4) || adShown(5));
    EXPECT_TRUE(bundle(0).gameObject().activeInHierarchy()) << "the other bundle stays locked";
    wait(0.8f);
    EXPECT_EQ(candy(false).levelDalgonaName, "squid");
}

// The reward comes after the players went home: what it buys is stored all the same, and
// nothing of the scene that is gone is touched.
TEST_F(ShapeButtons, ARewardAfterTheSceneIsGoneStoresTheUnlockAndTouchesNothing) {
    struct Case {
        const char* name;
        std::function<void(ShapeButtons&)> ask;
        std::vector<const char*> keys;
        const char* event;
    };
    const Case cases[] = {
        {"Shape", [](ShapeButtons& t) { t.press(t.button(1).gameObject().handle()); }, {"Dalgona_Shape_1"},
         "Dalgona_Shape_1_Unlocked_Rew"},
        {"Bundle", [](ShapeButtons& t) { t.press(t.bundle(0).gameObject().handle()); },
         {"Dalgona_Bundle_0", "Dalgona_Shape_2", "Dalgona_Shape_3"}, "Dalgona_Bundle_0_Unlocked_Rew"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boot();
        play(false);
        c.ask(*this);
        step();
        ASSERT_EQ(ads.rewardedShown, 1);
        // Taken before the reset, so the later comparison proves that the scene really was
        // replaced before the reward arrives.
        const uint64_t loads = rt().sceneLoadCount();
        ui().ResetGame();
        step(3);
        ASSERT_GT(rt().sceneLoadCount(), loads);
        // Counted after the reload, so only errors caused by the late reward can make a
        // difference.
        const uint64_t errors = count("error");
        FakeAdNetwork::reward(ads);
        step();
        for (const char* k : c.keys) EXPECT_EQ(prefs().getInt(k), 1) << k;
        EXPECT_EQ(countOf("event", c.event), 1);
        EXPECT_EQ(prefs().getInt("Dalgona_Level"), 0) << "the selection was the gone scene's to make";
        EXPECT_EQ(count("error"), errors);
        EXPECT_EQ(rt().callbackErrors(), 0u);
        // The next visit shows the unlock.
        play(false);
        // One key means the shape case, which looks at shape 1; the bundle case has three keys and
        // looks at shape 2, the first of bundle 0. Shape 1 shows even when locked, so there the
        // missing ad icon is the real proof, while shape 2 would stay hidden.
        EXPECT_TRUE(showing(c.keys.size() == 1 ? 1 : 2));
        EXPECT_FALSE(adShown(c.keys.size() == 1 ? 1 : 2));
    }
}

}  // namespace
}  // namespace fo::game::testing
