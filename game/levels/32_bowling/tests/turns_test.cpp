// The turns: what a throw scores, when a pin counts as down, the change of turn (nobody
// throws during it, the other lane comes back set up, a swipe after it is taken), the
// result after ten throws, and a restart refused behind the win screen.
#include "game/base/pref_keys.hpp"
#include "game/levels/32_bowling/tests/bowling_fixture.hpp"

namespace fo::game::testing {
namespace {

struct ScoreCase {
    int down, scores;
};

TEST_F(BowlingTest, AStrikeScoresTwentyAndFewerPinsTheirNumber) {
    for (ScoreCase c : {ScoreCase{10, 20}, ScoreCase{9, 9}, ScoreCase{3, 3}, ScoreCase{0, 0}}) {
        SetUp();
        Level_32& g = play(false);
        bowlIntoTheGutter();
        wait(2.5f);
        knockDown(true, c.down);
        wait(Level_32_BallPlayer::kScoreDelay - 2.5f + 0.1f);
        EXPECT_EQ(g.redWins, c.scores) << c.down << " down";
        EXPECT_EQ(labelText(g.redWinText.get()->gameObject().path()), std::to_string(c.scores));
        EXPECT_EQ(g.redStates, 4);
    }
}

struct DownCase {
    const char* what;
    Vec3 moved;
    float tiltDeg;   // about x
    Quat rest;       // how the pin stood on its spot
    bool flipSign;   // the same turn written as -q
    bool down;
};

class PinDown : public BowlingTest, public ::testing::WithParamInterface<DownCase> {};

TEST_P(PinDown, APinIsDownAwayFromItsSpotOrTurnedNearIt) {
    const DownCase& c = GetParam();
    const Vec3 spot{0.3f, 0.5f, 6};
    Quat rot = (c.rest * Quat::axisAngle({1, 0, 0}, c.tiltDeg)).normalized();
    if (c.flipSign) rot = {-rot.x, -rot.y, -rot.z, -rot.w};
    EXPECT_EQ(Level_32_Pin::IsDown(spot, c.rest, spot + c.moved, rot), c.down) << c.what;
    // The game's own pin, saved standing that way.
    play(false);
    Level_32_Pin& p = pin(true, 1);
    Transform& t = p.transform();
    t.localRotation = c.rest;
    p.SaveState();
    t.localPosition = p.startPos + c.moved;
    t.localRotation = rot;
    EXPECT_EQ(p.CheckItsDownByHit(), c.down) << c.what;
}

const Quat kTurnedOnItsSpot = Quat::axisAngle({0, 1, 0}, 30);

INSTANTIATE_TEST_SUITE_P(
    Pins, PinDown,
    ::testing::Values(DownCase{"untouched", {}, 0, {}, false, false},
                      DownCase{"nudgedAndUpright", {0.3f, 0, 0}, 0, {}, false, false},
                      DownCase{"pushedSevenTenthsStillUpright", {0.7f, 0, 0}, 0, {}, false, false},
                      DownCase{"pushedAndTilted", {0, 0, 0.7f}, 4, {}, false, true},
                      DownCase{"wobblingOnItsSpotCountsAsItStands", {0.2f, 0, 0}, 50, {}, false, false},
                      DownCase{"gone", {1.1f, 0, 0}, 0, {}, false, true},
                      DownCase{"turnedOnItsSpotThenPushedUpright", {0.7f, 0, 0}, 0, kTurnedOnItsSpot, false, false},
                      DownCase{"thatTurnWrittenTheOtherWay", {0.7f, 0, 0}, 0, kTurnedOnItsSpot, true, false},
                      DownCase{"turnedOnItsSpotThenTilted", {0.7f, 0, 0}, 4, kTurnedOnItsSpot, false, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(BowlingTest, TheChangeOfTurnBlocksThrowsThenShowsTheOtherLaneSetUp) {
    Level_32& g = play(false);
    Level_32_Controller& red = lane(true);
    Level_32_Controller& blue = lane(false);
    bowlStraight();
    wait(Level_32_BallPlayer::kScoreDelay);
    // The count has run: blue's lane is up, still for the change.
    ASSERT_TRUE(g.stateInChange);
    EXPECT_FALSE(red.gameObject().activeSelf());
    EXPECT_TRUE(blue.gameObject().activeSelf());
    EXPECT_TRUE(pin(false, 0).rb.get()->isKinematic());
    EXPECT_EQ(g.currentState, GameState::Player2Turn);
    wait(0.4f);
    bowlStraight(400, kBlueFinger);  // half a second into the change
    EXPECT_FALSE(ball(false).hasThrown);
    wait(1.2f - 0.5f - 5 * Engine::kHeadlessFrame);
    EXPECT_FALSE(g.stateInChange);
    EXPECT_FALSE(pin(false, 0).rb.get()->isKinematic());
    bowlStraight(400, kBlueFinger);  // 1.2 s into it
    EXPECT_TRUE(ball(false).hasThrown);

    // Blue's count; red's lane comes back as it started, the ball at its spot.
    wait(Level_32_BallPlayer::kScoreDelay + 0.1f);
    ASSERT_TRUE(red.gameObject().activeSelf());
    EXPECT_EQ(g.currentState, GameState::Player1Turn);
    Level_32_BallPlayer& b = ball(true);
    EXPECT_FALSE(b.hasThrown);
    EXPECT_FALSE(b.isSwiping);
    EXPECT_NEAR(Vec3::distance(b.transform().localPosition, b.startPos), 0, 1e-4f);
    EXPECT_LT(b.ballRigidbody.get()->velocity().length(), 1e-3f);
    EXPECT_EQ(red.PinsDown(), 0);
    for (int i = 0; i < bowling::kPins; ++i) {
        EXPECT_NEAR(Vec3::distance(pin(true, i).transform().localPosition, pin(true, i).startPos), 0, 1e-4f) << "pin " << i;
        EXPECT_FALSE(pin(true, i).isHit);
    }
    wait(Level_32::kChangeTime);
    bowlStraight();
    EXPECT_TRUE(b.hasThrown) << "red bowls its second ball";
}

// A finger that started a swipe before the lane was set up again (a restart pressed with
// another finger) throws nothing when it lifts.
TEST_F(BowlingTest, ASwipeUnderWayWhenTheLaneIsSetUpAgainIsDropped) {
    Level_32& g = play(false);
    fingerDown(kRedFinger, kFrom);
    step();
    fingerMove(kRedFinger, kFrom + Vec2{0, -200});
    step();
    ASSERT_TRUE(ball(true).isSwiping);
    const uint64_t match = g.matchGeneration();
    press("Canvas/inGamePanel/restartButton");
    ASSERT_NE(g.matchGeneration(), match);
    EXPECT_FALSE(ball(true).isSwiping);
    fingerMove(kRedFinger, kFrom + Vec2{0, -400});
    step();
    fingerUp(kRedFinger);
    step();
    EXPECT_FALSE(ball(true).hasThrown);
    bowlStraight();
    EXPECT_TRUE(ball(true).hasThrown) << "the next swipe throws";
}

struct TotalCase {
    int red, blue;
    bool redWins;
};

TEST_F(BowlingTest, AfterTenThrowsTheHigherTotalWinsAndATieGoesToRed) {
    for (TotalCase c : {TotalCase{30, 29, true}, TotalCase{29, 30, false}, TotalCase{25, 25, true}, TotalCase{0, 0, true}}) {
        SetUp();
        Level_32& g = play(false);
        // Nine throws made; blue's last to come.
        g.redStates = 0;
        g.blueStates = 1;
        g.redWins = c.red;
        g.blueWins = c.blue;
        g.AddThrow(false, 0);
        EXPECT_EQ(g.currentState, GameState::GameOver);
        EXPECT_TRUE(g.matchDecided());
        EXPECT_EQ(prefs().getInt(keys::levelRed("Bowling")), c.redWins ? 1 : 0) << c.red << " to " << c.blue;
        EXPECT_EQ(prefs().getInt(keys::levelBlue("Bowling")), c.redWins ? 0 : 1) << c.red << " to " << c.blue;
        EXPECT_EQ(shown(ui().RedWinScreen), c.redWins);
    }
}

// A whole two-player match by swipes, through to its decision.
TEST_F(BowlingTest, TenThrowsMakeAMatch) {
    Level_32& g = play(false);
    for (int t = 0; t < 10 && !g.matchDecided(); ++t) {
        ASSERT_TRUE(waitFor([&] { return !g.stateInChange; }, 3));
        if (t % 2 == 0) bowlStraight(400, kRedFinger);
        else bowlIntoTheGutter(kBlueFinger);
        wait(Level_32_BallPlayer::kScoreDelay + 0.1f);
    }
    EXPECT_TRUE(g.matchDecided());
    EXPECT_EQ(g.redStates, 0);
    EXPECT_EQ(g.blueStates, 0);
    EXPECT_GT(g.redWins, g.blueWins);
    EXPECT_TRUE(shown(ui().RedWinScreen));
}

// Behind the win screen the match stays ended: a restart brings no lane back, so no further
// throw, count or decision can follow.
TEST_F(BowlingTest, ARestartBehindTheWinScreenIsRefused) {
    Level_32& g = play(false);
    g.redStates = 0;
    g.blueStates = 1;
    g.blueWins = 3;
    const int changes = countOf("event", "lvl_Bowling_comp");
    g.AddThrow(false, 0);
    ASSERT_TRUE(g.matchDecided());
    const bool blueLaneShown = lane(false).gameObject().activeSelf();
    g.RestartGame();
    g.StartNewGame();
    EXPECT_EQ(g.blueStates, 0);
    EXPECT_EQ(g.currentState, GameState::GameOver);
    EXPECT_EQ(lane(false).gameObject().activeSelf(), blueLaneShown);
    EXPECT_EQ(lane(true).gameObject().activeSelf(), !blueLaneShown);
    // No throw is taken and nothing more is decided.
    bowlStraight(400, kBlueFinger);
    wait(Level_32_BallPlayer::kScoreDelay + 0.2f);
    EXPECT_EQ(g.blueStates, 0);
    EXPECT_EQ(countOf("event", "lvl_Bowling_comp"), changes + 1);
    EXPECT_EQ(prefs().getInt(keys::levelBlue("Bowling")), 1);
}

}  // namespace
}  // namespace fo::game::testing
