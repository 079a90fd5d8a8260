// A whole match: after both phases the side with fewer misses wins, its screen a second after
// the win test; equal misses show "Draw!" with play stopped and nothing recorded, and the
// restart (by itself in a tournament) is the way on. A restart is a whole new match in the
// same mode, refused once a winner is decided. Nails are claimed at the tap, so quick taps
// never place an eleventh.
#include "game/base/pref_keys.hpp"
#include "game/levels/17_rythm_hammer/tests/hammer_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace hammer;

class Match : public HammerTest {
public:
    // The placer's phase with `misses` nails let through unhit; then the clock is cut short
    // (a nail that is left goes with the board, counting neither way).
    void missPhase(bool placerRed, int misses) {
        const int phaseBefore = game().phase;
        if (misses == 0) {
            tapEnd(placerRed);
            wait(0.2f);
        } else {
            playNails(placerRed, misses, 0.3f, [](int) { return false; });
        }
        game().timer = 0.02f;
        ASSERT_TRUE(waitFor([&] { return game().phase > phaseBefore; }, 2));
    }
    int stats(bool red) { return prefs().getInt(red ? keys::levelRed("RythmHammer") : keys::levelBlue("RythmHammer")); }
};

struct WinCase {
    const char* name;
    int blueMisses, redMisses;  // as hammerer
    Player winner;              // None: a draw
};
void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }

class Winner : public Match, public ::testing::WithParamInterface<WinCase> {};

TEST_P(Winner, FewerMissesWinASecondAfterTheWinTest) {
    const WinCase& c = GetParam();
    play(false);
    missPhase(true, c.blueMisses);
    EXPECT_EQ(game().blueNailLeft, kNailsPerSide - c.blueMisses);
    missPhase(false, c.redMisses);
    ASSERT_TRUE(decided());
    const float tested = now();
    EXPECT_EQ(game().redNailLeft, kNailsPerSide - c.redMisses);
    EXPECT_EQ(game().phase, 2);
    EXPECT_FALSE(shown(ui().RedWinScreen) || shown(ui().BlueWinScreen)) << "not yet";
    if (c.winner == Player::None) {
        EXPECT_TRUE(game().isDraw);
        wait(2);
        EXPECT_EQ(resultText(), "Draw!");
        EXPECT_TRUE(shown(game().blueDrawText));
        EXPECT_FALSE(shown(ui().RedWinScreen) || shown(ui().BlueWinScreen));
        EXPECT_EQ(winScreens(), 0);
        EXPECT_EQ(stats(true) + stats(false), 0) << "a draw records nothing";
        EXPECT_FALSE(game().matchDecided());
        return;
    }
    EXPECT_EQ(game().currentState, GameState::GameOver);
    const Handle<GameObject> screen = c.winner == Player::Player1 ? ui().RedWinScreen : ui().BlueWinScreen;
    ASSERT_TRUE(waitFor([&] { return shown(screen); }, 2));
    EXPECT_NEAR(now() - tested, kWinnerAfter, 2 * Engine::kHeadlessFrame);
    EXPECT_EQ(winScreens(), 1);
    EXPECT_EQ(stats(true), c.winner == Player::Player1 ? 1 : 0);
    EXPECT_EQ(stats(false), c.winner == Player::Player1 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Misses, Winner,
                         ::testing::Values(WinCase{"BlueMissesMore", 2, 1, Player::Player1},
                                           WinCase{"RedMissesMore", 0, 1, Player::Player2},
                                           WinCase{"NobodyMisses", 0, 0, Player::None},
                                           WinCase{"EqualMisses", 2, 2, Player::None}),
                         [](const auto& info) { return std::string(info.param.name); });

// After "Draw!" nothing plays; the restart starts the match again from the start.
TEST_F(Match, AfterADrawPlayStopsUntilTheRestartStartsAFreshMatch) {
    play(false);
    missPhase(true, 1);
    missPhase(false, 1);
    ASSERT_TRUE(game().isDraw);
    const int presses = input(true).presses + input(false).presses;
    tapEnd(true);
    tapEnd(false);
    buttonKey(true);
    wait(5);
    EXPECT_EQ(input(true).presses + input(false).presses, presses) << "input stopped";
    EXPECT_EQ(resultText(), "Draw!") << "it stays until someone acts";
    EXPECT_TRUE(shown(ui().inGamePanel));
    press("Canvas/inGamePanel/restartButton");
    EXPECT_EQ(resultText(), "");
    EXPECT_FALSE(shown(game().blueDrawText));
    EXPECT_FALSE(decided());
    EXPECT_EQ(game().phase, 0);
    EXPECT_EQ(game().currentPlayer, Player::Player2) << "red places again";
    EXPECT_EQ(game().blueNailLeft + game().redNailLeft, 2 * kNailsPerSide);
    tapEnd(true);
    wait(0.2f);
    EXPECT_EQ(game().redNails, kNailsPerSide - 1) << "play goes on";
    EXPECT_EQ(stats(true) + stats(false), 0);
}

// A tournament must have a winner: the drawn match starts again by itself.
TEST_F(Match, InATournamentADrawnMatchStartsAgainByItself) {
    prefs().setInt(keys::kIsTornamentPvP, 1);
    prefs().setInt(keys::kCurTorVal, 2);
    prefs().setInt(keys::kGameNum, 1);
    open();
    wait(kPastTheCountdown);
    ASSERT_FALSE(game().playsComputer());
    missPhase(true, 0);
    missPhase(false, 0);
    ASSERT_TRUE(game().isDraw);
    const uint64_t generation = game().matchGeneration();
    const float drawn = now();
    ASSERT_TRUE(waitFor([&] { return game().matchGeneration() != generation; }, 5));
    EXPECT_NEAR(now() - drawn, kDrawReplayAfter, 2 * Engine::kHeadlessFrame);
    EXPECT_EQ(resultText(), "");
    EXPECT_EQ(game().phase, 0);
    EXPECT_FALSE(decided());
    EXPECT_EQ(prefs().getInt(keys::kGameNum), 1) << "no star for a draw";
    EXPECT_EQ(prefs().getInt(keys::star(1)), 0);
    tapEnd(true);
    wait(0.2f);
    EXPECT_EQ(game().redNails, kNailsPerSide - 1);
}

struct RestartCase {
    const char* name;
    bool vsComputer;
};

class Restart : public Match, public ::testing::WithParamInterface<RestartCase> {};

// Restarted in the second phase with nails of blue's on their way: the new match is the
// first phase again, and those nails count for nobody.
TEST_P(Restart, InTheSecondPhaseStartsTheWholeMatchAgainInTheSameMode) {
    const bool vsComputer = GetParam().vsComputer;
    play(vsComputer, Difficulty::Hard);
    missPhase(true, 2);
    ASSERT_EQ(game().phase, 1);
    if (vsComputer) {
        ASSERT_TRUE(waitFor([&] { return game().blueNails <= 6; }, 5)) << "the computer places";
    } else {
        for (int i = 0; i < 4; ++i) {
            tapEnd(false);
            wait(0.2f);
        }
    }
    tapEnd(true);  // a stroke of red's, under way at the restart
    ASSERT_GT(nails(false).size(), 0u);
    Handle<GameObject> oldBlueBoard = board(false)->handle();
    press("Canvas/inGamePanel/restartButton");
    step();
    Level_17& g = game();
    EXPECT_EQ(g.phase, 0);
    EXPECT_FALSE(g.phaseClosing);
    EXPECT_EQ(g.currentPlayer, vsComputer ? Player::AI : Player::Player2) << "the roles of the first phase";
    EXPECT_EQ(g.playsComputer(), vsComputer) << "the same mode";
    EXPECT_EQ(g.redNails, kNailsPerSide);
    EXPECT_EQ(g.blueNails, kNailsPerSide);
    EXPECT_EQ(g.redNailLeft, kNailsPerSide);
    EXPECT_EQ(g.blueNailLeft, kNailsPerSide);
    EXPECT_EQ(g.redScore + g.blueScore, 0);
    EXPECT_EQ(g.blueTurns, 0);
    EXPECT_FALSE(g.timerStart);
    EXPECT_FLOAT_EQ(g.timer, kFirstPhaseSeconds);
    EXPECT_EQ(g.redSecondsText.get()->text, "10");
    EXPECT_EQ(g.RedNailText.get()->text, "x 10");
    EXPECT_EQ(g.BlueNailText.get()->text, "x 10");
    EXPECT_FALSE(oldBlueBoard.get()) << "the old board went with its nails";
    ASSERT_TRUE(board(true) && board(false)) << "both boards fresh";
    EXPECT_TRUE(nails(true).empty() && nails(false).empty());
    EXPECT_EQ(markers("RedMiss") + markers("BlueMiss"), 0);
    EXPECT_NEAR(hand(true).transform().localPosition.x, kRestX, 1e-4f);
    EXPECT_NEAR(hand(false).transform().localPosition.x, kRestX, 1e-4f);
    EXPECT_NEAR(hand(true).transform().localRotationZ(), 0, 1e-3f);
    EXPECT_FALSE(ai().busy()) << "the computer waits for red's first nail";
    EXPECT_EQ(ai().id, kNailTemplateId);
    // Nothing of the old match acts on the new one.
    wait(6);
    EXPECT_EQ(g.redNailLeft, kNailsPerSide);
    EXPECT_EQ(g.blueNailLeft, kNailsPerSide);
    EXPECT_EQ(g.blueNails, kNailsPerSide);
    EXPECT_EQ(g.phase, 0);
    EXPECT_EQ(hand(false).strokes, 0) << "no computer stroke before red's first nail";
    // And it plays: red's first nail sets the computer's hammering going.
    tapEnd(true);
    wait(0.2f);
    EXPECT_EQ(g.redNails, kNailsPerSide - 1);
    if (vsComputer) {
        EXPECT_TRUE(ai().busy());
    }
    EXPECT_EQ(rt().log().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Modes, Restart,
                         ::testing::Values(RestartCase{"TwoPlayers", false}, RestartCase{"AgainstTheComputer", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Between the win test and the winner's screen a restart is refused: the winner stands.
TEST_F(Match, ARestartOnceAWinnerIsDecidedIsRefused) {
    play(false);
    missPhase(true, 1);
    missPhase(false, 0);
    ASSERT_TRUE(decided());
    const uint64_t generation = game().matchGeneration();
    game().RestartGame();
    EXPECT_EQ(game().matchGeneration(), generation);
    EXPECT_TRUE(logged("debug", "restart ignored"));
    ASSERT_TRUE(waitFor([&] { return shown(ui().RedWinScreen); }, 2));
    EXPECT_EQ(winScreens(), 1);
}

// Ten nails each: the count goes down at the tap, so the quickest taps (one a frame) claim
// ten and no more, and the count never shows below nought.
TEST_F(Match, QuickTapsNeverPlaceAnEleventhNail) {
    play(false);
    for (int i = 0; i < 14; ++i) {
        fingerDown(kRedFinger, endPoint(true));
        step();
        fingerUp(kRedFinger);
        step();
        EXPECT_GE(game().redNails, 0);
        EXPECT_NE(game().RedNailText.get()->text, "x -1");
    }
    wait(0.3f);
    EXPECT_EQ(game().redNails, 0);
    EXPECT_EQ(game().RedNailText.get()->text, "x 0");
    EXPECT_EQ(hand(true).placed, kNailsPerSide);
    int top = 0;
    for (Level_17_Nails* n : nails(true)) top = std::max(top, n->id);
    EXPECT_EQ(top, kLastNailId) << "the tenth is number 30";
    EXPECT_EQ(int(nails(true).size()), kNailsPerSide);
}

// The exit sits raised, on blue's side of the middle: the game's own trait.
TEST_F(Match, TheExitButtonSitsRaised) {
    const LevelList list = productLevelList();  // kept: the entry points into it
    const LevelEntry* e = list.at(levelNumber);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->key, "RythmHammer");
    EXPECT_TRUE(e->traits.raisedExitButton);
    EXPECT_FALSE(e->howToPlay.empty());
}

}  // namespace
}  // namespace fo::game::testing
