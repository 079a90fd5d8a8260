// The keys that go back one step: from a match, the mode panel, the questions, the win
// screens, the tournament and the home screen; the pause while a question shows; Ctrl+Q;
// and a confirmed quit ending a headless run.
#include "engine/harness/headless_run.hpp"
#include "engine/harness/replay.hpp"
#include "game/tests/game_fixture.hpp"

namespace fo::game::testing {
namespace {

// Drives the game through key events and looks at screens by path, time scale and saved counts.
class BackKeysTest : public GameFixture {
protected:
    // The two questions that stand play still while they show.
    static constexpr const char* kLeave = "Canvas/leaveMatchScreen";
    static constexpr const char* kQuit = "Canvas/quitScreen";

    // Down and up each get a frame of their own, so the game sees one press and then a release,
    // and the next tap counts as a new press.
    void tapKey(const std::string& name) {
        key(name, true);
        step();
        key(name, false);
        step();
    }
    // Ctrl goes down before q and is let go after it, so it is held for the whole tap.
    void ctrlQ() {
        key("right ctrl", true);
        tapKey("q");
        key("right ctrl", false);
        step();
    }
    float timeScale() { return rt().time().timeScale; }
    // Sets the winner first, then taps the board, which makes the scripted level decide the match.
    // Null when the level has no controller.
    Level_Dummy* wonByRed(int index) {
        Level_Dummy* l = playing(index);
        if (!l) return nullptr;
        l->scriptedWinner = Player::Player1;
        tapBoard();
        return l;
    }
};

TEST_F(BackKeysTest, EveryBackKeyAsksBeforeLeavingAMatchAndPausesPlay) {
    for (const char* back : {"escape", "backspace", "pad0 back", "pad1 back"}) {
        Level_Dummy* l = playing(3);
        ASSERT_NE(l, nullptr) << back;
        tapKey(back);
        EXPECT_TRUE(shown(kLeave)) << back;
        EXPECT_EQ(timeScale(), 0.0f) << back;
        float before = now();
        wait(1.0f);
        EXPECT_EQ(now(), before) << back << ": play stands still while the question shows";
        tapBoard();
        // The same tap is counted once the question is closed, and the total is then 1, not 2: the
        // blocked tap was dropped, not kept for later.
        EXPECT_EQ(l->acceptedTaps, 0) << back << ": the board is out of reach under the question";
        // The key again answers "no": the match goes on at its pace.
        tapKey(back);
        EXPECT_FALSE(shown(kLeave)) << back;
        EXPECT_EQ(timeScale(), 1.0f) << back;
        EXPECT_TRUE(shown("Canvas/inGamePanel")) << back;
        tapBoard();
        EXPECT_EQ(l->acceptedTaps, 1) << back;
        // Each key starts from a fresh scene, so acceptedTaps begins at 0 again.
        reloadScene();
    }
}

TEST_F(BackKeysTest, LeavingRunsTheExitRoutineOnceWithPlayAtItsPace) {
    playing(3);
    uint64_t loads = rt().sceneLoadCount();
    tapKey("escape");
    press(std::string(kLeave) + "/Card/YesBtn");
    step();
    EXPECT_FALSE(shown(kLeave));
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(shown("AdsManager/LoadingPanel"));
    EXPECT_EQ(countOf("event", "lvl_KnifeHit_cross"), 1);
    // The way out is taken: neither the key nor the exit button asks or leaves again.
    tapKey("escape");
    EXPECT_FALSE(shown(kLeave));
    // Invokes the handler directly, past the panel that covers the button, so the refusal has to
    // come from the exit code itself.
    ui().resetButton.get()->onClick.invoke();
    EXPECT_EQ(countOf("event", "lvl_KnifeHit_cross"), 1);
    // The loading panel runs for about 3 s before it reloads the scene.
    wait(3.1f);
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    EXPECT_TRUE(shown("Canvas/HomeSCreen"));
}

TEST_F(BackKeysTest, DuringTheCountdownTheQuestionHoldsTheCount) {
    open(3);
    press("Canvas/choicePanel/Card/pvpBtn");
    // Half a second of the count runs before the question. The 3 s under it must not count: 0.8 s
    // after the answer the count stands at 1.3 s and is still up, and 0.4 s later, at 1.7 s, it is
    // over.
    wait(0.5f);
    tapKey("escape");
    ASSERT_TRUE(shown(kLeave));
    wait(3.0f);
    EXPECT_TRUE(shown("Canvas/CountDownScreen")) << "the count waits for the answer";
    press(std::string(kLeave) + "/Card/NoBtn");
    step();
    EXPECT_EQ(timeScale(), 1.0f);
    wait(0.8f);
    EXPECT_TRUE(shown("Canvas/CountDownScreen"));
    wait(0.4f);
    EXPECT_FALSE(shown("Canvas/CountDownScreen"));
    EXPECT_TRUE(shown("Canvas/inGamePanel"));
}

TEST_F(BackKeysTest, OnAWinScreenTheKeyGoesHomeAtOnceAndTheWinCountsOnce) {
    wonByRed(3);
    ASSERT_TRUE(shown("Canvas/RedWinScreen"));
    uint64_t loads = rt().sceneLoadCount();
    tapKey("escape");
    // Checked within the two frames of the tap: leaving a win screen by key skips the loading
    // panel and its 3 s.
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    EXPECT_TRUE(shown("Canvas/HomeSCreen"));
    EXPECT_FALSE(shown(kLeave));
    EXPECT_FALSE(shown("AdsManager/LoadingPanel"));
    EXPECT_EQ(timeScale(), 1.0f);
    // A second press is the next step back, from the list: no second way out of the match.
    tapKey("escape");
    EXPECT_TRUE(shown(kQuit));
    tapKey("escape");
    EXPECT_FALSE(shown(kQuit));
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    EXPECT_EQ(timeScale(), 1.0f);
    // The win was stored when the match was decided; leaving early neither loses it nor adds a
    // second one, in the total or in the game's own count.
    EXPECT_EQ(prefs().getInt("AllTimesRed"), 1);
    EXPECT_EQ(prefs().getInt("KnifeHit_Red"), 1);
}

TEST_F(BackKeysTest, FromTheModePanelBackToTheList) {
    open(3);
    ASSERT_TRUE(shown("Canvas/choicePanel"));
    tapKey("escape");
    EXPECT_TRUE(shown("Canvas/HomeSCreen"));
    EXPECT_FALSE(shown("Canvas/choicePanel"));
    EXPECT_FALSE(shown(kLeave));
}

TEST_F(BackKeysTest, OnTheHomeScreenTheKeyAsksBeforeQuitting) {
    ASSERT_TRUE(shown("Canvas/HomeSCreen"));
    tapKey("escape");
    ASSERT_TRUE(shown(kQuit));
    // A different back key from the one that asked: whichever is pressed, it answers no.
    tapKey("backspace");
    EXPECT_FALSE(shown(kQuit));
    EXPECT_FALSE(rt().quitRequested());
    tapKey("escape");
    press(std::string(kQuit) + "/Card/YesBtn");
    step();
    EXPECT_TRUE(rt().quitRequested());
}

TEST_F(BackKeysTest, CtrlQAsksToQuitFromAMatchAndAKeyAnswersNo) {
    Level_Dummy* l = playing(3);
    tapKey("q");
    EXPECT_FALSE(shown(kQuit)) << "q alone is no shortcut";
    ctrlQ();
    ASSERT_TRUE(shown(kQuit));
    EXPECT_FALSE(shown(kLeave));
    // The quit question stops the clock during a match just as the leave question does.
    EXPECT_EQ(timeScale(), 0.0f);
    tapKey("escape");
    EXPECT_FALSE(shown(kQuit));
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(l->matchDecided());
    EXPECT_FALSE(rt().quitRequested());
}

TEST_F(BackKeysTest, InATournamentGameTheTournamentsOwnQuestionIsAsked) {
    inTournament(1, 3);
    press("Canvas/TournamentScreen/inPlayTournamentScreen/playButton");
    // Outlasts the countdown, so that the key meets a match in play.
    wait(1.6f);
    Level_Dummy* l = level(3);
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(shown("Canvas/inGamePanel"));
    tapKey("escape");
    EXPECT_TRUE(shown("Canvas/exitTournamentScreen"));
    EXPECT_FALSE(shown(kLeave));
    tapKey("escape");
    EXPECT_FALSE(shown("Canvas/exitTournamentScreen"));
    // Answering no leaves the tournament's stored progress as it was: the game number still 0,
    // curTorVal still 3.
    EXPECT_EQ(prefs().getInt("gameNum"), 0);
    EXPECT_EQ(prefs().getInt("curTorVal"), 3);
    EXPECT_FALSE(l->matchDecided());
}

TEST_F(BackKeysTest, AConfirmedQuitEndsTheHeadlessRun) {
    std::string error;
    auto script = parseReplay("key escape down\nwait 0.1\nkey escape up\npress Canvas/quitScreen/Card/YesBtn\n"
                              "wait 5\npref set AfterQuit int 1\n",
                              "quit.txt", &error);
    ASSERT_TRUE(script) << error;
    Options o;
    o.headless = true;
    uint64_t start = rt().time().frameCount;
    HeadlessResult r = runHeadless(*engine, o, &*script);
    EXPECT_EQ(r.exitCode, 1);  // the lines after the quit were not played, and the run says so
    EXPECT_NE(r.error.find("quit.txt:6: the game quit before this line ran"), std::string::npos) << r.error;
    EXPECT_TRUE(rt().quitRequested());
    // The 0.1 s wait and the key steps fit in 20 frames; at 60 frames a second the 5 s wait alone
    // would take 300.
    EXPECT_LT(rt().time().frameCount - start, 20u);
    EXPECT_FALSE(prefs().hasKey("AfterQuit"));
}

}  // namespace
}  // namespace fo::game::testing
