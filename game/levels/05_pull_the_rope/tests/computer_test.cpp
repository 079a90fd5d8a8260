// The computer's rhythm in pull the rope: its first heave a quarter second after the
// countdown's length, then one per its difficulty's interval; a double restart leaves one
// tap chain, not two; a restart drops a pending bout set-up; and a restart after the match
// is over is ignored.
#include "game/match/game_manager.hpp"
#include "game/levels/05_pull_the_rope/tests/rope_fixture.hpp"

namespace fo::game::testing {
namespace {

struct RhythmCase {
    Difficulty difficulty;
    int tapsInThreeSeconds;  // the first tap at the span's start included
};

class ComputerRhythmTest : public RopeTest, public ::testing::WithParamInterface<RhythmCase> {
protected:
    // Red digs in so nothing is ever decided: only the rhythm is measured.
    void brace() { red().rb.get()->setBodyType(BodyType2D::Kinematic); }
};

TEST_P(ComputerRhythmTest, HeavesAtItsDifficultysRate) {
    const RhythmCase& c = GetParam();
    open();
    ui().aiDifficultyDropdown.get()->setValue(static_cast<int>(c.difficulty));
    press("Canvas/choicePanel/Card/pvAiBtn");  // the countdown starts with the lift
    brace();
    float first = gm().countDownTime + Level_05_AI::kAfterCountDown;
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
    EXPECT_EQ(blue().jumps - before, 20) << "ten heaves a second, not twenty";
    EXPECT_FALSE(shown(game()->offBtns[1])) << "hidden again after the restart";
}

// A restart in the second between a bout's end and the next bout's set-up: the old set-up
// must not put the pullers back in the middle of the new match's first bout.
TEST_F(RopeTest, ARestartDropsThePendingBoutSetUp) {
    Level_05& g = play(false);
    tapFor(60 * 10, 5, 0, true);
    ASSERT_TRUE(g.isInvoking("ResetBattle"));
    wait(0.5f);
    press("Canvas/inGamePanel/restartButton");
    EXPECT_FALSE(g.isInvoking("ResetBattle"));
    EXPECT_EQ(red().winTimes, 0);
    tapFor(20, 5, 0);  // red heaves the pair its way in the new match
    float redY = red().y();
    ASSERT_LT(redY, red().startPos.y - 0.1f);
    wait(0.8f);  // past the moment the old set-up was due
    EXPECT_LE(red().y(), redY + 1e-4f) << "nobody is put back mid-bout";
    EXPECT_TRUE(g.boutOpen());
}

TEST_F(RopeTest, ARestartAfterTheMatchIsOverIsIgnored) {
    Level_05& g = play(true, Difficulty::Hard);
    for (int bout = 0; bout < 3; ++bout) {
        ASSERT_TRUE(waitForDecision(5.0f)) << "red does not tap: Hard drags it in";
        if (bout < 2) wait(1.1f);  // the next bout is set up a second after the last
    }
    ASSERT_EQ(g.currentState, GameState::GameOver);
    EXPECT_TRUE(shown(ui().BlueWinScreen)) << "a whole match against the computer ends on its win screen";
    Vec3 redAt = red().myTransform.get()->transform().position();
    press("Canvas/inGamePanel/restartButton");
    g.StartNewGame();
    wait(1.5f);
    EXPECT_EQ(g.currentState, GameState::GameOver);
    EXPECT_EQ(blue().winTimes, 3) << "the match stays as it ended behind the win screen";
    EXPECT_EQ(red().myTransform.get()->transform().position(), redAt);
    EXPECT_FALSE(ai().tapChainRunning());
    EXPECT_FALSE(g.boutOpen());
    EXPECT_EQ(prefs().getInt("AllTimesBlue"), 1);
}

}  // namespace
}  // namespace fo::game::testing
