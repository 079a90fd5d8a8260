// The turn cycle on the game clock: the wait after a kick, the camera's half-turn, the
// returns, the whistle and the ad's second after blue's kick; and what a restart or a late
// keeper swipe must not leave behind.
#include "game/levels/12_penalty_kicks/tests/penalty_fixture.hpp"

#include <cmath>

namespace fo::game::testing {
namespace {

using namespace penalty_pitch;

class TurnTest : public PenaltyTest {
public:
    // Seconds of game time from now until `state` holds (at most `limit`).
    float secondsUntil(GameState state, float limit = 6) {
        const float from = rt().time().time;
        waitFor([&] { return game()->currentState == state; }, limit);
        return rt().time().time - from;
    }
};

TEST_F(TurnTest, TheTurnCycleKeepsItsTimesWithAndWithoutAnAd) {
    for (bool adMayShow : {false, true}) {
        SetUp();
        Level_12& g = play(false);
        adsMayShow(adMayShow);
        kickAt(3);
        // Flight 0.5, wait 1, turn 0.4, ball back 0.5.
        EXPECT_NEAR(secondsUntil(GameState::Player2Turn), 2.4f, 0.1f) << "ad may show " << adMayShow;
        EXPECT_NEAR(std::abs(cameraRoll()), 180, 0.5f);
        EXPECT_TRUE(shown(g.redGoalKeeper));
        EXPECT_FALSE(shown(g.blueGoalKeeper));
        EXPECT_EQ(at(ball()), kSpot);
        EXPECT_EQ(at(keeper()), kKeeperMiddle);

        kickAt(4);
        // After blue's kick the whistle, and a second for the ad when one may show.
        const float want = adMayShow ? 3.4f : 2.4f;
        EXPECT_NEAR(secondsUntil(GameState::Player1Turn), want, 0.1f) << "ad may show " << adMayShow;
        EXPECT_EQ(countOf("sound", "whistle") >= 1, true);
        EXPECT_NEAR(cameraRoll(), 0, 0.5f);
        EXPECT_TRUE(shown(g.blueGoalKeeper));
        EXPECT_FALSE(g.isGoal || g.isFootBallShoot);
    }
}

TEST_F(TurnTest, ARestartMidKickOrMidResetGivesAFreshBoard) {
    // Restarted in the flight, in the wait, in the turn and in the returns.
    for (float into : {0.3f, 1.0f, 1.7f, 2.1f}) {
        SetUp();
        Level_12& g = play(false);
        standKeeperAt(kDiveX[1]);
        kickAt(1);
        wait(into);
        press("Canvas/inGamePanel/restartButton");
        wait(4);
        const std::string what = "restart " + std::to_string(into) + " s into the kick";
        EXPECT_EQ(g.redWins, 0) << what;
        EXPECT_EQ(g.blueWins, 0) << what;
        EXPECT_EQ(g.currentState, GameState::Player1Turn) << what;
        EXPECT_NEAR(cameraRoll(), 0, 0.01f) << what;
        EXPECT_FALSE(g.isGoal || g.isFootBallShoot) << what;
        EXPECT_EQ(at(ball()), kSpot) << what;
        EXPECT_TRUE(shown(g.blueGoalKeeper)) << what;
        // And the fresh board plays.
        kickAt(0);
        EXPECT_TRUE(g.isFootBallShoot) << what;
    }
}

TEST_F(TurnTest, KeeperSwipesAfterTheKickWaitForTheNextTurn) {
    play(false);
    kickAt(3);  // wide: nothing scored, so only the wait stops the dive
    wait(Level_12::kFlight + 0.2f);
    diveTo(1);  // in the wait after the kick
    wait(0.3f);
    EXPECT_EQ(at(keeper()), kKeeperMiddle);
    ASSERT_NEAR(secondsUntil(GameState::Player2Turn), 1.4f, 0.5f);
    EXPECT_EQ(at(keeper()), kKeeperMiddle);
    // Red keeps now, and its dive is taken.
    diveTo(0, kRedFinger);
    wait(0.2f);
    EXPECT_EQ(at(keeper()).x, kDiveX[0]);
}

}  // namespace
}  // namespace fo::game::testing
