// The shared controller: the winner routine and its one-decision latch, the mode choice,
// the exit routine, the turn marker, the camera fit and the tournament start.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/graphics/camera_component.hpp"
#include "engine/store/sqlite_pref_store.hpp"
#include "engine/ui/slider.hpp"
#include "game/base/pref_keys.hpp"
#include "game/tests/game_fixture.hpp"

namespace fo::game::testing {
namespace {

// One row of the winner table. The last two fields are expectations: blue for a win that belongs
// to the blue side, which covers both the second person and the computer, and starWritten for a
// tournament that still has a game to record.
struct WinnerCase {
    const char* name;
    Player winner;
    bool tournament;
    // Read only when tournament is set; the other rows leave it at 0.
    int gameNumBefore;
    bool blue;
    bool starWritten;
};
// Test names and failure lines show the case by its name.
void PrintTo(const WinnerCase& c, std::ostream* os) { *os << c.name; }


// Replaces the fixture's SetUp so that the tournament rows can be prepared. boot() has to come
// first: inTournament() writes through the running engine, and a start would reset the keys again.
class ShowWinnerTest : public GameFixture, public ::testing::WithParamInterface<WinnerCase> {
protected:
    void SetUp() override {
        const WinnerCase& c = GetParam();
        boot();
        if (c.tournament) inTournament(1, 4, c.gameNumBefore);
    }
};

// Each row decides the match twice, the second time for the opposite side. If the latch failed,
// the other colour's counter would rise as well, so the zeros below matter as much as the ones.
TEST_P(ShowWinnerTest, RecordsOnceShowsTheScreenAndPlaysTheSound) {
    const WinnerCase& c = GetParam();
    // In a tournament the mode is already chosen, so the level is only opened; playing() would
    // choose a mode a second time.
    Level_Dummy* l = c.tournament ? open(5) : playing(5);
    ASSERT_NE(l, nullptr);
    if (c.tournament) wait(1.6f);  // the tournament starts the match at once
    l->currentState = GameState::GameOver;
    l->ShowWinner(c.winner);
    // Another decision in the same match: two contacts in one step, a late timer.
    l->ShowWinner(c.winner == Player::Player1 ? Player::Player2 : Player::Player1);
    step();
    EXPECT_EQ(prefs().getInt("AllTimesRed"), c.blue ? 0 : 1);
    EXPECT_EQ(prefs().getInt("AllTimesBlue"), c.blue ? 1 : 0);
    EXPECT_EQ(prefs().getInt("TicTacToe_Red"), c.blue ? 0 : 1);
    EXPECT_EQ(prefs().getInt("TicTacToe_Blue"), c.blue ? 1 : 0);
    EXPECT_EQ(shown("Canvas/BlueWinScreen"), c.blue);
    EXPECT_EQ(shown("Canvas/RedWinScreen"), !c.blue);
    // Exact counts rather than logged(), because a second win sound or completion event would also
    // come from a broken latch.
    EXPECT_EQ(countOf("sound", "win"), 1);
    EXPECT_EQ(countOf("event", "lvl_TicTacToe_comp"), 1);
    EXPECT_TRUE(logged("debug", "ShowWinner ignored: this match is already decided"));
    if (c.tournament) {
        // With two games played and a win for the computer, the star of game 2 becomes 2 and
        // gameNum goes from 2 to 3. With gameNum already at 3 it stays at 3.
        int n = c.gameNumBefore;
        if (c.starWritten) {
            EXPECT_EQ(prefs().getInt(keys::star(n)), c.blue ? 2 : 1);
            EXPECT_EQ(prefs().getInt("gameNum"), n + 1);
        } else {
            EXPECT_EQ(prefs().getInt("gameNum"), n);
        }
    }
    // Games are numbered 0 to 2, so a fourth star must not appear in any row, least of all in the
    // one that starts with gameNum at 3.
    EXPECT_FALSE(prefs().hasKey("star_3"));
}

// The generator at the end turns each row's name into part of the test's name, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Winners, ShowWinnerTest,
    ::testing::Values(WinnerCase{"Red", Player::Player1, false, 0, false, false},
                      WinnerCase{"SecondPerson", Player::Player2, false, 0, true, false},
                      WinnerCase{"Computer", Player::AI, false, 0, true, false},
                      WinnerCase{"TournamentFirstRed", Player::Player1, true, 0, false, true},
                      WinnerCase{"TournamentThirdComputer", Player::AI, true, 2, true, true},
                      WinnerCase{"TournamentAlreadyOver", Player::Player2, true, 3, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses the fixture's plain SetUp. Tests that need stored values, a data directory or a fresh
// engine for each case call boot() again, which replaces the engine.
class LevelTest : public GameFixture {};

TEST_F(LevelTest, AfterTheWinRestartAndExitOnlyLogAndTheWinScreenSwallowsTheButtons) {
    Level_Dummy* l = playing(7);
    ASSERT_NE(l, nullptr);
    l->currentState = GameState::GameOver;
    l->ShowWinner(Player::Player1);
    // Taken after the win, so that any restart let through by the taps or the direct calls shows
    // up as a changed number.
    uint64_t generation = l->matchGeneration();
    // The in-game buttons lie under the win screen: a finger on them presses the screen.
    tapWhere("Canvas/inGamePanel/restartButton");
    tapWhere("Canvas/inGamePanel/resetButton");
    EXPECT_EQ(l->matchGeneration(), generation);
    // Matches the exit event of any level, since only the ending is searched for.
    EXPECT_EQ(countOf("event", "_cross"), 0);
    // Called directly, they only log.
    l->RestartGame();
    l->ResetGame();
    EXPECT_EQ(l->matchGeneration(), generation);
    EXPECT_TRUE(logged("debug", "RestartGame ignored"));
    EXPECT_TRUE(logged("debug", "ResetGame ignored"));
    // The win asks for its ad after a delay: nothing yet here, then exactly one call once 3.2 s
    // have passed. A ResetGame that was not ignored would show up as an early or an extra call.
    EXPECT_EQ(countOf("ad", "AdCallTimer(false)"), 0);
    wait(3.2f);
    EXPECT_EQ(countOf("ad", "AdCallTimer(false)"), 1);
}

// A race to a number of points: no decision short of it, the side that reached it wins (red
// looked at first), and once decided nothing decides again.
TEST_F(LevelTest, ARaceToPointsDecidesOnceWhenASideReachesThem) {
    struct Case {
        int red, blue;
        bool decides;
        const char* winScreen;
    };
    const Case cases[] = {{4, 4, false, nullptr},
                          {5, 2, true, "Canvas/RedWinScreen"},
                          {1, 5, true, "Canvas/BlueWinScreen"},
                          {6, 5, true, "Canvas/RedWinScreen"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.red) + ":" + std::to_string(c.blue));
        boot();
        Level_Dummy* l = playing(7);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->decideFirstTo(c.red, c.blue, 5), c.decides);
        EXPECT_EQ(l->matchDecided(), c.decides);
        EXPECT_EQ(l->currentState == GameState::GameOver, c.decides);
        wait(1.2f);
        if (c.decides) {
            EXPECT_TRUE(shown(c.winScreen));
            EXPECT_FALSE(l->decideFirstTo(9, 9, 5)) << "decided once";
        }
    }
}

TEST_F(LevelTest, ExitTwiceRunsOnePanelAndOneReload) {
    Level_Dummy* l = playing(2);
    ASSERT_NE(l, nullptr);
    // Starting the game already loads scenes, so reloads are counted from this value.
    uint64_t loads = rt().sceneLoadCount();
    press("Canvas/inGamePanel/resetButton");
    EXPECT_TRUE(shown("AdsManager/LoadingPanel"));
    l->ResetGame();                   // a second press that got through somehow
    adsManager().AdCallTimer(false);  // or a second caller of the panel
    EXPECT_TRUE(logged("ad", "AdCallTimer(false) ignored"));
    EXPECT_EQ(countOf("event", "lvl_SpinWar_cross"), 1);
    wait(3.1f);
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    // Waits well beyond the first reload, so that a second timer still running would be caught
    // reloading the scene again.
    wait(4.0f);
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    EXPECT_TRUE(shown("Canvas/HomeSCreen"));
}

TEST_F(LevelTest, BothModeButtonsInOneFrameStartOneMatch) {
    Level_Dummy* l = open(4);
    ASSERT_NE(l, nullptr);
    // Two fingers, one on each button, in the same frame.
    Vec2 pvp = *engine->screenPositionOf("Canvas/choicePanel/Card/pvpBtn");
    Vec2 pvai = *engine->screenPositionOf("Canvas/choicePanel/Card/pvAiBtn");
    // Both fingers go down before the step, so one frame sees both presses. The separate ids keep
    // them two fingers rather than one that moved.
    engine->input().pointerDown(1, pvp);
    engine->input().pointerDown(2, pvai);
    step();
    engine->input().pointerUp(1);
    engine->input().pointerUp(2);
    step();
    // And both choices reaching the controller in one frame (a tournament start and a press).
    l->PlayervsAI();
    // Player2 as the opponent means the two-person mode won; the computer mode would have left
    // Player::AI here.
    EXPECT_EQ(l->currentPlayer, Player::Player2);
    EXPECT_EQ(countOf("event", "lvl_PullTheRope_start"), 1);
    EXPECT_EQ(countOf("event", "PullTheRope_PvAi"), 0);
    EXPECT_TRUE(logged("debug", "PlayervsAI ignored"));
}

// The difficulty is held once; the slider and the dropdown only show it, at once, with no
// frame in between, and the match plays what they show.
TEST_F(LevelTest, TheDifficultyShownIsTheOneUsed) {
    ui().SetDifficulty(2);
    Level_Dummy* l = open(6);
    ASSERT_NE(l, nullptr);
    auto* slider = find("Canvas/choicePanel/Card/DifficultySlider")->getComponent<Slider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(ui().aiDifficultyDropdown->value(), 2);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    press("Canvas/choicePanel/Card/pvAiBtn");
    EXPECT_EQ(l->aiDifficulty(), 2);
    EXPECT_EQ(l->aiController->currentDifficulty, Difficulty::Hard);
    EXPECT_TRUE(logged("event", "FourInARow_Hard"));
    // A change of the dropdown mid-match reaches the choice, the slider and the computer.
    ui().aiDifficultyDropdown->setValue(0);
    EXPECT_EQ(ui().diffIndex, 0);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(l->aiDifficulty(), 0);
    // So does the controller's own change; an index that is no difficulty changes nothing.
    l->ChangeAIDifficulty(1);
    EXPECT_EQ(ui().aiDifficultyDropdown->value(), 1);
    EXPECT_EQ(l->aiDifficulty(), 1);
    l->ChangeAIDifficulty(7);
    EXPECT_EQ(ui().diffIndex, 1);
    EXPECT_EQ(l->aiDifficulty(), 1);
    EXPECT_TRUE(logged("debug", "difficulty 7 is not Easy, Medium or Hard"));
}

TEST_F(LevelTest, RestartCancelsWhatTheLastRoundLeftBehind) {
    Level_Dummy* l = playing(8);
    ASSERT_NE(l, nullptr);
    bool fired = false;
    GameObject* piece = find("Levels/Slap/AI");
    ASSERT_NE(piece, nullptr);
    // One delayed call waits on the controller and one on a piece below it, because a restart that
    // cleared only the controller's own calls would leave the piece's pending. Both are due at 0.5
    // s, so the 1 s wait after the restart would let either one fire.
    l->invoke("_MakeMove", 0.5f, [&] { fired = true; });
    piece->getComponent<Level_Dummy_AI>()->invoke("_Think", 0.5f, [&] { fired = true; });
    press("Canvas/inGamePanel/restartButton");
    wait(1.0f);
    EXPECT_FALSE(fired);
    EXPECT_EQ(l->currentPlayer, Player::Player2);  // the same mode again, without a countdown
    EXPECT_FALSE(shown("Canvas/CountDownScreen"));
}

TEST_F(LevelTest, CountdownTicksOnTheHalfSecondsAndEndsExactlyAtCountDownTime) {
    Level_Dummy* l = open(9);
    ASSERT_NE(l, nullptr);
    float start = now();
    l->PlayervsPlayer();
    EXPECT_EQ(labelText("Canvas/CountDownScreen/RedDigits"), "3");
    EXPECT_EQ(labelText("Canvas/CountDownScreen/BlueDigits"), "3");
    // Stops a frame and a half short of the end, where the countdown must still be up and input
    // still off. The single step that follows must be the one that finishes it.
    wait(gm().countDownTime - Engine::kHeadlessFrame * 1.5f);
    EXPECT_TRUE(shown("Canvas/CountDownScreen"));
    EXPECT_FALSE(ui().DetectInput());
    step();
    EXPECT_FALSE(shown("Canvas/CountDownScreen"));
    EXPECT_TRUE(shown("Canvas/inGamePanel"));
    EXPECT_TRUE(ui().DetectInput());
    std::vector<float> ticks, whistles;
    for (const LogEntry& e : rt().log().entries()) {
        // Leaves out sounds from before the mode was chosen and measures the rest from that
        // moment.
        if (e.category != "sound" || e.time < start) continue;
        if (e.text.starts_with("countdown_tick")) ticks.push_back(e.time - start);
        if (e.text.starts_with("whistle")) whistles.push_back(e.time - start);
    }
    ASSERT_EQ(ticks.size(), 3u);
    const float frame = Engine::kHeadlessFrame;
    EXPECT_NEAR(ticks[0], 0.0f, frame);
    EXPECT_NEAR(ticks[1], 0.5f, frame);
    EXPECT_NEAR(ticks[2], 1.0f, frame);
    ASSERT_EQ(whistles.size(), 1u);
    EXPECT_NEAR(whistles[0], 1.5f, frame);
}

TEST_F(LevelTest, TurnMarkerWaitsForTheCountdownThenShowsForOneSecond) {
    Level_Dummy* l = open(9);
    ASSERT_NE(l, nullptr);
    l->PlayervsPlayer();
    float start = now();
    // Asked for while the countdown is still running, so the marker has to be held back rather
    // than shown at once.
    l->OnOffGameObject(1, ui().yourTurn_Red_Text);
    wait(1.0f);
    EXPECT_FALSE(shown("Canvas/yourTurn_Red_Text"));
    wait(0.7f);  // the countdown ended at 1.5 s; the marker shows within the next 0.1 s
    EXPECT_TRUE(shown("Canvas/yourTurn_Red_Text"));
    // Shown at 1.55 s (the first check after the countdown), for one second.
    wait(0.7f);
    EXPECT_TRUE(shown("Canvas/yourTurn_Red_Text"));
    // 2.7 s after the request, past the marker's end at about 2.55 s; the check before this one,
    // at 2.4 s, still found it showing.
    wait(0.3f);
    EXPECT_FALSE(shown("Canvas/yourTurn_Red_Text"));
    // Confirms that the waits added up to about 2.7 s, so the hidden marker was not simply read
    // much later than intended.
    EXPECT_LT(now() - start, 2.75f);
}

TEST_F(LevelTest, CameraFitsEachLevel) {
    struct Case {
        int level;
        float size, y;
    };
    // Every game with traits of its own is built and brings them in its registration, so the
    // template game is plain on every number, the raised-exit ones included.
    for (Case c : {Case{3, 5, 0}, Case{16, 5, 0}, Case{30, 5, 0}}) {
        boot();
        Level_Dummy* l = open(c.level);
        ASSERT_NE(l, nullptr);
        Camera* cam = Camera::main(rt().scene());
        ASSERT_NE(cam, nullptr);
        EXPECT_FLOAT_EQ(cam->orthographicSize, c.size) << c.level;
        EXPECT_FLOAT_EQ(cam->transform().localPosition.y, c.y) << c.level;
        EXPECT_FLOAT_EQ(l->AdjustedSize(), c.size);
        auto* r = ui().resetButton->gameObject().getComponent<RectTransform>();
        EXPECT_EQ(r->anchoredPosition, panelPlacement({}).exit.offset) << c.level;
    }
}

TEST_F(LevelTest, TournamentAgainstTheComputerStartsAtMediumWhateverTheDropdownShows) {
    // 0 selects play against the computer, and the tournament starts at level 5 with no game
    // played yet.
    inTournament(0, 5);
    EXPECT_TRUE(shown("Canvas/TournamentScreen"));
    EXPECT_FALSE(shown("Canvas/HomeSCreen"));
    // 2 is the hard setting; the match must still use 1, medium.
    ui().aiDifficultyDropdown->setValueWithoutNotify(2);
    press("Canvas/TournamentScreen/inPlayTournamentScreen/playButton");
    Level_Dummy* l = level(5);
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(shown("Canvas/choicePanel"));
    EXPECT_EQ(l->currentPlayer, Player::AI);
    EXPECT_EQ(l->aiDifficulty(), 1);
    EXPECT_TRUE(logged("event", "TicTacToe_Medium"));
    // The exit only asks for confirmation in a tournament.
    wait(1.6f);
    uint64_t loads = rt().sceneLoadCount();
    press("Canvas/inGamePanel/resetButton");
    EXPECT_TRUE(shown("Canvas/exitTournamentScreen"));
    // Longer than an ordinary exit needs to reload the scene, so an unchanged count shows that no
    // reload was left pending.
    wait(4.0f);
    EXPECT_EQ(rt().sceneLoadCount(), loads);
    EXPECT_EQ(countOf("event", "_cross"), 0);
}

TEST_F(LevelTest, ADamagedTournamentStartCountsAsNoTournament) {
    // 57 lies outside the level numbers 0 to 30. The home screen and, after opening a level, the
    // choice panel show that no tournament is running, as one would skip both.
    inTournament(1, 57, 1);
    EXPECT_TRUE(shown("Canvas/HomeSCreen"));
    Level_Dummy* l = open(1);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(shown("Canvas/choicePanel"));
}

TEST_F(LevelTest, RatingPromptReplacesTheAdAfterAFirstLevelWinUntilRated) {
    struct Case {
        int level, rateUs;
        bool prompt;
    };
    levels = testLevelListWithTheFirstGamesTraits;
    for (Case c : {Case{0, 0, true}, Case{0, 1, false}, Case{1, 0, false}}) {
        boot({}, [&](PrefStore& p) { p.setInt("RateUs", c.rateUs); });
        Level_Dummy* l = playing(c.level);
        ASSERT_NE(l, nullptr);
        uint64_t loads = rt().sceneLoadCount();
        l->ShowWinner(Player::Player1);
        wait(3.1f);
        EXPECT_EQ(shown("Canvas/rateUsScreen"), c.prompt) << c.level << "/" << c.rateUs;
        EXPECT_EQ(shown("AdsManager/LoadingPanel"), !c.prompt);
        EXPECT_EQ(shown("Canvas/RedWinScreen"), !c.prompt);  // the prompt replaces the win screens
        wait(5.0f);
        EXPECT_EQ(rt().sceneLoadCount(), c.prompt ? loads : loads + 1);
        if (c.prompt) {
            press("Canvas/rateUsScreen/Card/LaterBtn");
            wait(0.2f);
            EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
        }
    }
}

TEST_F(LevelTest, AWinSurvivesAKillRightAfterIt) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("faceoff-kill-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Clears what an interrupted earlier run may have left, since old counters or events would
    // change the results below.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    EngineConfig config;
    // A data directory keeps boot() from choosing the in-memory store, so the win goes to a real
    // file.
    config.dataDir = dir.string();
    boot(config);
    Level_Dummy* l = playing(11);
    ASSERT_NE(l, nullptr);
    l->ShowWinner(Player::Player1);
    // No further frame, no shutdown: the process could die here.
    std::string report;
    // Opens the same file a second time while the engine is still alive. Only what has already
    // been written is visible, so a save put off until the next frame or shutdown would fail here.
    auto reopened = SqlitePrefStore::open((dir / "prefs.sqlite3").string(), &report);
    EXPECT_EQ(reopened->getInt("AllTimesRed"), 1) << report;
    EXPECT_EQ(reopened->getInt("PenaltyKicks_Red"), 1);
    // The design events of the run were appended to the data directory's event log.
    std::ifstream events(dir / "events.log");
    std::string all((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
    // The tab before and the line break after make the event name match as the whole last field of
    // a line, not as part of a longer name.
    EXPECT_NE(all.find("\tlvl_PenaltyKicks_start\n"), std::string::npos) << all;
    EXPECT_NE(all.find("\tlvl_PenaltyKicks_comp\n"), std::string::npos) << all;
    // The engine goes first so that its files are closed before their directory is deleted.
    engine.reset();
    std::filesystem::remove_all(dir);
}

TEST_F(LevelTest, OpeningChecksTheLevelNumber) {
    // 31 and -1 are the nearest numbers outside the range on either side.
    EXPECT_FALSE(gm().LoadLevelByHomeScreen(31));
    EXPECT_FALSE(gm().LoadLevelByHomeScreen(-1));
    EXPECT_TRUE(logged("debug", "valid levels are 0..30"));
    EXPECT_TRUE(shown("Canvas/HomeSCreen"));
    auto why = openLevelAtStart(*engine, 40);
    ASSERT_TRUE(why);
    EXPECT_EQ(*why, "--level 40: level 40 is out of range: valid levels are 0..30");
    // A valid one opens as the game starts, without the home screen.
    boot({}, {}, false);
    // openLevelAtStart returns the reason for a failure, so an empty result means success. The
    // boot above holds back the first frame, so the level is chosen before any frame has run.
    EXPECT_FALSE(openLevelAtStart(*engine, 12));
    step(2);
    EXPECT_TRUE(shown("Levels/MoneyGrabber"));
    EXPECT_TRUE(shown("Canvas/choicePanel"));
    EXPECT_FALSE(shown("Canvas/HomeSCreen"));
}

TEST_F(LevelTest, SequentialLevelCounterStaysInRange) {
    prefs().setInt("Level", 0);
    gm().PreviousLevel();
    step(2);
    // Stepping back from 0 must stay at 0. The default of -9 keeps a missing key from passing as a
    // stored 0.
    EXPECT_EQ(prefs().getInt("Level", -9), 0);
    prefs().setInt("Level", -1);  // a damaged value still opens a level of the list
    gm().LoadLevel();
    EXPECT_TRUE(shown("Levels/Dalgona"));
    gm().NextLevel();
    step(2);
    EXPECT_EQ(prefs().getInt("Level"), 0);
}

TEST_F(LevelTest, LockedLevelOpensOnlyAfterTheReward) {
    gm().LoadLevelByHomeScreen(13, true);
    EXPECT_FALSE(shown("Levels/Tank"));
    // Closing the ad early must neither open the level nor write the key, and it must not block
    // the second request below.
    FakeAdNetwork::closeRewardedEarly(ads);
    EXPECT_FALSE(shown("Levels/Tank"));
    EXPECT_FALSE(prefs().hasKey("Tank_Locked"));
    gm().LoadLevelByHomeScreen(13, true);
    FakeAdNetwork::reward(ads);
    // The default of 1 makes a key that was never written fail, so this proves the unlock was
    // stored.
    EXPECT_EQ(prefs().getInt("Tank_Locked", 1), 0);
    EXPECT_TRUE(logged("event", "rew_Tank_unlock"));
    EXPECT_TRUE(shown("Levels/Tank"));
}

}  // namespace
}  // namespace fo::game::testing
