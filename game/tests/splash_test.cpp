// The start-up splash: its resets, its fixed timing, the first-run welcome screen with the
// play button and the privacy link, and its music under the player's switch.
#include "engine/platform/link_opener.hpp"
#include "game/base/game_context.hpp"
#include "game/front/splash.hpp"
#include "game/front/splash_scene.hpp"
#include "game/tests/game_fixture.hpp"

namespace fo::game::testing {
namespace {

// Fixture for tests that begin on the splash scene. SetUp just chooses that scene; each test boots
// the engine itself, usually through start, so that it can fill the preferences before the splash
// reads them. A test may boot more than once to compare a first run with a later one.
class SplashTest : public GameFixture {
protected:
    void SetUp() override { startScene = StartScene::Splash; }
    void start(const std::function<void(PrefStore&)>& before = {}) { boot({}, before); }
    bool onSplash() { return rt().scene().name() == kSplashSceneName; }
    const std::vector<std::string>& opened() {
        // A cast to a reference throws if the installed opener is not the recording one, so a test
        // cannot go on without its record of links.
        return dynamic_cast<RecordingLinkOpener&>(*engine->platform().links).opened();
    }
};

// A stored Welcome of 1 marks a later run. The waits bracket each change: the company panel is
// still up at 1.9 s and gone at 2.1 s, and the game loads between 6.8 s and 7.1 s.
TEST_F(SplashTest, LaterRunsSkipTheWelcomeAndLoadTheGameAfterTheFixedTime) {
    start([](PrefStore& p) { p.setInt("Welcome", 1); });
    ASSERT_TRUE(onSplash());
    EXPECT_FALSE(shown("Canvas/welcomeScreen"));
    EXPECT_TRUE(shown("Canvas/umpScreen"));
    EXPECT_TRUE(shown("Canvas/companyPanel"));
    wait(1.9f);
    EXPECT_TRUE(shown("Canvas/companyPanel"));
    wait(0.2f);
    EXPECT_FALSE(shown("Canvas/companyPanel"));
    wait(4.7f);  // 6.8 s in
    EXPECT_TRUE(onSplash());
    wait(0.3f);
    ASSERT_FALSE(onSplash());
    EXPECT_EQ(rt().scene().name(), kGameSceneName);
    EXPECT_TRUE(shown("Canvas/HomeSCreen"));
}

TEST_F(SplashTest, FirstRunWaitsForThePlayButton) {
    start();
    EXPECT_TRUE(shown("Canvas/welcomeScreen"));
    // Far longer than the fixed time of a later run, to show that no clock runs behind the welcome
    // screen.
    wait(12.0f);
    EXPECT_TRUE(onSplash());
    EXPECT_FALSE(shown("Canvas/umpScreen"));
    press("Canvas/welcomeScreen/Card/PlayBtn");
    EXPECT_EQ(prefs().getInt("Welcome"), 1);
    EXPECT_FALSE(shown("Canvas/welcomeScreen"));
    wait(0.2f);
    EXPECT_TRUE(shown("Canvas/umpScreen"));
    // The clock starts at the button press: 6.8 s after it the splash is still up, and at 7.2 s
    // the game has loaded.
    wait(6.6f);
    EXPECT_TRUE(onSplash());
    wait(0.4f);
    EXPECT_EQ(rt().scene().name(), kGameSceneName);
}

// Someone at a keyboard reaches the welcome's Play with the menu keys, as with a finger.
TEST_F(SplashTest, TheWelcomesPlayIsReachedWithTabAndEnter) {
    start();
    // Which control Tab reaches first is not fixed here, so up to four rounds are tried; the limit
    // makes an unreachable button fail instead of looping for ever.
    for (int i = 0; i < 4 && shown("Canvas/welcomeScreen"); ++i) {
        for (const char* k : {"tab", "return"}) {
            key(k, true);
            // A frame runs after both the press and the release, so that each is handled
            // separately.
            step();
            key(k, false);
            step();
            // Stops as soon as Play has worked, because a further key would fall on the splash
            // that follows, where a press skips ahead.
            if (!shown("Canvas/welcomeScreen")) break;
        }
    }
    EXPECT_FALSE(shown("Canvas/welcomeScreen"));
    EXPECT_EQ(prefs().getInt("Welcome"), 1) << "the keys pressed Play, not the privacy link";
}

// A tap, a click or any key on a later run's splash goes on to the game at once; on the
// first run the welcome screen waits for its own button whatever else is pressed.
TEST_F(SplashTest, OnlyLaterRunsSkipOnAPress) {
    struct Press {
        const char* name;
        std::function<void(SplashTest&)> act;
    };
    const Press presses[] = {
        {"tap", [](SplashTest& t) { t.engine->tap({100, 100}); }},  // off the Play button
        {"key", [](SplashTest& t) {
             t.key("space", true);
             t.step();
             t.key("space", false);
         }},
    };
    for (const Press& p : presses) {
        start();
        wait(0.5f);
        p.act(*this);
        step(2);
        EXPECT_TRUE(onSplash()) << p.name << ": the first run waits for Play";
        EXPECT_TRUE(shown("Canvas/welcomeScreen")) << p.name;

        // A second boot as a later run, with a tournament left over, to see that skipping does not
        // also skip the resets.
        start([](PrefStore& s) {
            s.setInt("Welcome", 1);
            s.setInt("curTorVal", 4);
            s.setInt("isTornamentPvP", 1);
        });
        wait(0.5f);
        ASSERT_TRUE(onSplash()) << p.name;
        p.act(*this);
        step(2);
        EXPECT_EQ(rt().scene().name(), kGameSceneName) << p.name;
        EXPECT_TRUE(shown("Canvas/HomeSCreen")) << p.name;
        EXPECT_EQ(prefs().getInt("curTorVal"), 100) << p.name << ": the start-up resets still happen";
        // Counted after the skip. The wait then passes the moment when the splash would have
        // loaded the game by itself; a leftover timer would raise the count and throw the player
        // out of the current scene.
        uint64_t loads = rt().sceneLoadCount();
        wait(7.0f);
        EXPECT_EQ(rt().sceneLoadCount(), loads) << p.name << ": the splash's own timer is gone with it";
    }
}

TEST_F(SplashTest, EveryStartDropsTheTournamentAndTheScrollPosition) {
    start([](PrefStore& p) {
        p.setInt("Welcome", 1);
        p.setFloat("contYVal", 640);
        p.setInt("isTornamentPvP", 1);
        p.setInt("curTorVal", 12);
        p.setInt("gameNum", 2);
        p.setInt("star_0", 1);
        p.setInt("star_1", 2);
    });
    // The default of -1 shows that a 0 was written and not that the key is missing.
    EXPECT_FLOAT_EQ(prefs().getFloat("contYVal", -1), 0);
    EXPECT_EQ(prefs().getInt("curTorVal"), 100);
    EXPECT_EQ(prefs().getInt("isTornamentPvP"), 0);
    EXPECT_EQ(prefs().getInt("gameNum"), 0);
    EXPECT_EQ(prefs().getInt("star_0"), 0);
    EXPECT_EQ(prefs().getInt("star_1"), 0);
    // Past the fixed time, so the player must arrive at the home screen and not back in the old
    // tournament.
    wait(7.2f);
    EXPECT_TRUE(shown("Canvas/HomeSCreen"));
    EXPECT_FALSE(shown("Canvas/TournamentScreen"));
}

// The switch is stored the other way round from what its name suggests: 0 plays the music at 0.45,
// and 1 turns it down to 0.
TEST_F(SplashTest, MusicFollowsThePlayersSwitch) {
    for (int music : {0, 1}) {
        start([music](PrefStore& p) { p.setInt("Music", music); });
        AudioSource* bg = component<AudioSource>("Splash/bgSource");
        ASSERT_NE(bg, nullptr);
        EXPECT_FLOAT_EQ(bg->volume, music == 0 ? 0.45f : 0.0f) << "Music=" << music;
        EXPECT_TRUE(logged("sound", music == 0 ? "music volume=0.45" : "music volume=0.00")) << "Music=" << music;
    }
}

TEST_F(SplashTest, PrivacyLinkOpensOnlyWebPages) {
    start();
    press("Canvas/welcomeScreen/Card/PrivacyBtn");
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened()[0], kPrivacyUrl);
    EXPECT_TRUE(shown("Canvas/welcomeScreen"));  // reading the policy is not playing
    Splash* splash = component<Splash>("Splash");
    // Each of these must be refused for its own reason: a scheme other than the web's, a space, a
    // user name before the host, text that looks like a command-line option, or nothing at all.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://a.example/x y",
                            "https://evil@a.example/", "--help", ""}) {
        EXPECT_FALSE(splash->PrivacyLink(bad)) << bad;
    }
    // Still the one page from the button, so the refused links did not reach the opener.
    EXPECT_EQ(opened().size(), 1u);
    EXPECT_TRUE(splash->PrivacyLink("http://faceoff.example.org/p"));
}

TEST_F(SplashTest, OpeningALevelAtStartSkipsTheSplashButNotItsResets) {
    // As `--level 6` does right after the install, before any frame.
    boot({}, [](PrefStore& p) { p.setInt("curTorVal", 4); p.setInt("isTornamentPvP", 1); }, false);
    ASSERT_TRUE(onSplash());
    // A false result goes with success here: one frame later the mode choice for level 6 is
    // showing.
    ASSERT_FALSE(openLevelAtStart(*engine, 6));
    step();
    EXPECT_EQ(rt().scene().name(), kGameSceneName);
    // The old start of 4 was replaced by the idle 100 although the splash never ran its course.
    EXPECT_EQ(prefs().getInt("curTorVal"), 100);
    EXPECT_TRUE(shown("Canvas/choicePanel"));
    EXPECT_EQ(gm().CurLevel, 6);
}

}  // namespace
}  // namespace fo::game::testing
