// The computer's rhythm in sumo push: its first tap a quarter second after the countdown's
// length, then one tap per its difficulty's interval; a double restart leaves one tap chain,
// not two; a restart drops a pending bout set-up; and a restart after the match is over is
// ignored.
#include "game/match/game_manager.hpp"
#include "game/levels/11_sumo/tests/sumo_fixture.hpp"

namespace fo::game::testing {
namespace {

struct RhythmCase {
    Difficulty difficulty;
    int tapsInThreeSeconds;  // the first tap at the span's start included
};

class ComputerRhythmTest : public SumoTest, public ::testing::WithParamInterface<RhythmCase> {
protected:
    // Red braces so nothing is ever decided: only the rhythm is measured.
    void brace() { red().rb.get()->setBodyType(BodyType2D::Kinematic); }
};

TEST_P(ComputerRhythmTest, TapsAtItsDifficultysRate) {
    const RhythmCase& c = GetParam();
    open();
    ui().aiDifficultyDropdown.get()->setValue(static_cast<int>(c.difficulty));
    press("Canvas/choicePanel/Card/pvAiBtn");  // the countdown starts with the lift
    brace();
    float first = gm().countDownTime + Level_11_AI::kAfterCountDown;
    wait(first - 2 * Engine::kHeadlessFrame);
    EXPECT_EQ(blue().jumps, 0) << "not before the countdown's length and a quarter second";
    wait(2 * Engine::kHeadlessFrame);
    ASSERT_EQ(blue().jumps, 1);
    wait(3.0f - Engine::kHeadlessFrame);
    EXPECT_EQ(blue().jumps, c.tapsInThreeSeconds);
    EXPECT_EQ(red().jumps, 0);
    EXPECT_FALSE(shown(game()->offBtns[1])) << "the computer's button is hidden";
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ComputerRhythmTest,
                         ::testing::Values(RhythmCase{Difficulty::Easy, 6}, RhythmCase{Difficulty::Medium, 9},
                                           RhythmCase{Difficulty::Hard, 30}),
                         [](const auto& info) { return std::string(difficultyName(info.param.difficulty)); });

TEST_F(ComputerRhythmTest, TwoRestartsInsideTheWaitLeaveOneTapChain) {
    play(true, Difficulty::Hard);
    brace();
    press("Canvas/inGamePanel/restartButton");
    wait(0.2f);
    press("Canvas/inGamePanel/restartButton");
    brace();
    wait(0.5f);
    int before = blue().jumps;
    wait(2.0f);
    EXPECT_EQ(blue().jumps - before, 20) << "ten taps a second, not twenty";
    EXPECT_FALSE(shown(game()->offBtns[1])) << "hidden again after the restart";
}

TEST_F(ComputerRhythmTest, ASecondMakeMoveReplacesTheRunningChain) {
    play(true, Difficulty::Hard);
    brace();
    wait(1.0f);
    ASSERT_TRUE(ai().tapChainRunning());
    ai().MakeMove();
    EXPECT_FALSE(ai().tapChainRunning()) << "the running chain stops at once";
    wait(0.25f);
    int quiet = blue().jumps;
    wait(0.24f);
    EXPECT_EQ(blue().jumps, quiet) << "half a second before the new chain starts";
    ai().MakeMove();
    wait(0.5f);
    int start = blue().jumps;
    wait(1.0f);
    EXPECT_EQ(blue().jumps - start, 10);
}

TEST_F(SumoTest, ARestartDropsThePendingBoutSetUp) {
    Level_11& g = play(false);
    tapFor(60 * 10, 5, 0, true);
    ASSERT_TRUE(g.isInvoking("ResetBattle"));
    wait(0.5f);
    press("Canvas/inGamePanel/restartButton");
    EXPECT_FALSE(g.isInvoking("ResetBattle"));
    EXPECT_EQ(red().winTimes, 0);
    tapFor(20, 5, 0);  // red gains ground in the new match
    float redY = red().y();
    ASSERT_GT(redY, red().startPos.y + 0.1f);
    wait(0.8f);  // past the moment the old set-up was due
    EXPECT_GE(red().y(), redY) << "nobody is put back mid-bout";
    EXPECT_TRUE(g.boutOpen());
}

TEST_F(SumoTest, ARestartAfterTheMatchIsOverIsIgnored) {
    Level_11& g = play(false);
    for (int bout = 0; bout < 3; ++bout) {
        tapFor(60 * 10, 5, 0, true);
        wait(1.1f);
    }
    ASSERT_EQ(g.currentState, GameState::GameOver);
    Vec2 blueAt = blue().transform().position2D();
    g.RestartGame();
    g.StartNewGame();
    wait(1.5f);
    EXPECT_EQ(g.currentState, GameState::GameOver);
    EXPECT_EQ(red().winTimes, 3) << "the match stays as it ended behind the win screen";
    EXPECT_EQ(blue().transform().position2D(), blueAt);
    EXPECT_FALSE(g.boutOpen());
    for (const auto& b : g.offBtns) EXPECT_FALSE(shown(b));
    EXPECT_EQ(prefs().getInt("AllTimesRed"), 1);
}

}  // namespace
}  // namespace fo::game::testing
