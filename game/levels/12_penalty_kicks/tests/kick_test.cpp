// A kick's outcome: a ball that reaches its aim point scores, one the keeper stops is
// saved (and stays saved), one aimed outside the posts scores nothing and is not heard.
#include "game/levels/12_penalty_kicks/tests/penalty_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace penalty_pitch;

class KickTest : public PenaltyTest {};

enum class Outcome { Goal, Save, Wide };

TEST_F(KickTest, AimAndKeeperDecideGoalSaveOrWide) {
    struct Case { int aim; float keeperX; Outcome want; } cases[] = {
        {0, 0, Outcome::Save},     {0, kDiveX[0], Outcome::Goal}, {0, kDiveX[1], Outcome::Goal},
        {1, 0, Outcome::Goal},     {1, kDiveX[0], Outcome::Save}, {1, kDiveX[1], Outcome::Goal},
        {2, 0, Outcome::Goal},     {2, kDiveX[1], Outcome::Save}, {2, kDiveX[0], Outcome::Goal},
        {3, 0, Outcome::Wide},     {3, kDiveX[0], Outcome::Wide}, {4, kDiveX[1], Outcome::Wide},
    };
    for (const Case& c : cases) {
        SetUp();
        Level_12& g = play(false);
        standKeeperAt(c.keeperX);
        kickAt(c.aim);
        ASSERT_TRUE(g.isFootBallShoot);
        ASSERT_EQ(g.footBalTarget.index, c.aim);
        wait(Level_12::kFlight + 0.1f);
        const std::string what = "aim " + std::to_string(c.aim) + ", keeper at " + std::to_string(c.keeperX);
        EXPECT_EQ(g.redWins, c.want == Outcome::Goal ? 1 : 0) << what;
        EXPECT_EQ(g.isGoal, c.want == Outcome::Goal) << what;
        EXPECT_EQ(countOf("sound", "coin"), c.want == Outcome::Goal ? 1 : 0) << what;
        EXPECT_EQ(countOf("sound", "bounce"), c.want == Outcome::Save ? 1 : 0) << what;
        if (c.want == Outcome::Save) {
            // Stopped at the keeper, not slid round it to the aim point.
            EXPECT_LT(at(ball()).y, kKeeperMiddle.y) << what;
            EXPECT_GT((at(ball()) - Vec2{kAimX[c.aim], kAimY}).length(), 1.0f) << what;
        }
        EXPECT_EQ(game()->redWinText.get()->text, c.want == Outcome::Goal ? "1" : "0") << what;
    }
}

TEST_F(KickTest, ADiveDuringTheFlightStillSaves) {
    Level_12& g = play(false);
    kickAt(2);
    diveTo(1);
    wait(Level_12::kFlight + 0.1f);
    EXPECT_EQ(g.redWins, 0);
    EXPECT_EQ(countOf("sound", "bounce"), 1);
    EXPECT_EQ(countOf("sound", "swoosh"), 1);
}

TEST_F(KickTest, ABallStoppedByTheKeeperStaysStoppedWhenTheKeeperMovesOn) {
    Level_12& g = play(false);
    kickAt(0);
    // The ball meets the keeper about 0.43 s into its flight; the keeper dives away just after.
    wait(0.37f);
    diveTo(1);
    wait(Level_12::kFlight);
    EXPECT_EQ(g.redWins, 0);
    EXPECT_LT(at(ball()).y, kKeeperMiddle.y);
}

TEST_F(KickTest, TheFirstToThreeWinsAtOnce) {
    Level_12& g = play(false);
    for (int round = 0; round < 3; ++round) {
        standKeeperAt(kDiveX[1]);
        kickAt(1);  // red scores
        ASSERT_TRUE(waitFor([&] { return g.currentState != GameState::Player1Turn || g.matchDecided(); }, 4));
        if (g.matchDecided()) break;
        ASSERT_TRUE(waitFor([&] { return g.currentState == GameState::Player2Turn; }, 4));
        kickAt(3);  // blue misses wide
        ASSERT_TRUE(waitFor([&] { return g.currentState == GameState::Player1Turn; }, 4));
    }
    EXPECT_EQ(g.redWins, 3);
    EXPECT_EQ(g.blueWins, 0);
    EXPECT_EQ(g.currentState, GameState::GameOver);
    EXPECT_TRUE(g.matchDecided());
    EXPECT_TRUE(shown(ui().RedWinScreen));
}

// The stands are heard only while a match is played, and only with sound on.
TEST_F(KickTest, TheCrowdCheersThroughAMatchAndFallsSilentAtTheEnd) {
    for (bool soundOff : {false, true}) {
        SCOPED_TRACE(soundOff ? "sound off" : "sound on");
        SetUp();
        prefs().setInt("Sound", soundOff ? 1 : 0);
        AudioSource& crowd = *game()->crowd.get();
        EXPECT_FALSE(crowd.isPlaying()) << "before the mode is chosen";
        Level_12& g = play(false);
        EXPECT_EQ(crowd.isPlaying(), !soundOff);
        EXPECT_FLOAT_EQ(crowd.volume, soundOff ? 0.0f : Level_12::kCrowdVolume);
        g.redWins = Level_12::kGoalsToWin;
        g.CheckWinCondition();
        EXPECT_FALSE(crowd.isPlaying()) << "after the decision";
        EXPECT_FLOAT_EQ(crowd.volume, 0.0f);
        TearDown();
    }
}

}  // namespace
}  // namespace fo::game::testing
