// Swipes: which aim point or dive a release chooses, what a swipe does in each mode, turn
// and zone, and a swipe that cannot finish.
#include "game/levels/12_penalty_kicks/tests/penalty_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace penalty_pitch;

class SwipeTest : public PenaltyTest {};

TEST_F(SwipeTest, TheNearestByXWinsAndATieGoesToTheEarlier) {
    play(false);
    // Target 1.0 is 1.0 from 0 but 1.3 from 2.3, so index 0 wins; -3.6 is 1.1 from -4.7 and 1.3
    // from -2.3, so index 3 does. A target beyond the outermost point still gets that point, and
    // of two equal values the first is taken.
    struct Case { std::vector<float> xs; float target; int want; } cases[] = {
        {{0, -2.3f, 2.3f, -4.7f, 4.7f}, 1.0f, 0},
        {{0, -2.3f, 2.3f, -4.7f, 4.7f}, -3.6f, 3},
        {{0, -2.3f, 2.3f, -4.7f, 4.7f}, 9.0f, 4},
        {{-2.3f, 2.3f}, 0.0f, 0},  // halfway between: the earlier
        {{1, 3, 1}, 1.0f, 0},
    };
    for (const Case& c : cases) {
        auto got = swipes().GetClosest(c.xs, c.target);
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, c.want) << "target " << c.target;
    }
}

TEST_F(SwipeTest, NothingToChooseFromLogsAndTheSwipeIsIgnored) {
    Level_12& g = play(false);
    EXPECT_FALSE(swipes().GetClosest({}, 1));
    EXPECT_TRUE(logged("error", "Array cannot be empty"));
    // Only the cached x values go; the points themselves stay. The release then finds no nearest
    // index, so the trigger never calls the level.
    swipes().arrayGoal.clear();
    kickAt(1);
    EXPECT_FALSE(g.isFootBallShoot);
    EXPECT_EQ(g.currentState, GameState::Player1Turn);
}

enum class Zone { Ball, KeeperArea };
enum class Did { Kick, Dive, Nothing };

TEST_F(SwipeTest, WhatASwipeDoesByModeTurnZoneAndLength) {
    struct Case { bool vsComputer; GameState state; Zone zone; float length; Did want; } cases[] = {
        {false, GameState::Player1Turn, Zone::Ball, 4, Did::Kick},
        {false, GameState::Player1Turn, Zone::Ball, 0.2f, Did::Nothing},
        {false, GameState::Player1Turn, Zone::KeeperArea, 3, Did::Dive},
        {false, GameState::Player1Turn, Zone::KeeperArea, 0.2f, Did::Nothing},
        {false, GameState::Player2Turn, Zone::Ball, 4, Did::Kick},
        {false, GameState::Player2Turn, Zone::KeeperArea, 3, Did::Dive},
        {true, GameState::Player1Turn, Zone::Ball, 4, Did::Kick},
        {true, GameState::Player1Turn, Zone::KeeperArea, 3, Did::Nothing},  // the computer keeps
        {true, GameState::AITurn, Zone::Ball, 4, Did::Dive},                 // red keeps by any swipe
        {true, GameState::AITurn, Zone::KeeperArea, 3, Did::Dive},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh game, since a kick or dive leaves the ball, the keeper and the
        // flags changed.
        SetUp();
        Level_12& g = play(c.vsComputer);
        g.currentState = c.state;
        const Vec2 from = c.zone == Zone::Ball ? at(ball()) : Vec2{0, 7.5f};
        // The factors 0.6 and 0.8 make the swipe exactly c.length long. A length of 4 moves x by
        // -2.4, nearest to aim point 1 and dive 0, both at -2.3; a length of 0.2 stays under the
        // 0.25 minimum.
        const Vec2 to = from + Vec2{-c.length * 0.6f, c.length * 0.8f};
        swipe(from, to);
        wait(0.2f);
        // The kick is tested first, because against the computer the keeper may move during red's
        // kick as well.
        Did did = g.isFootBallShoot ? Did::Kick : at(keeper()) != kKeeperMiddle ? Did::Dive : Did::Nothing;
        EXPECT_EQ(did, c.want) << "vs computer " << c.vsComputer << ", state " << int(c.state) << ", zone "
                               << int(c.zone) << ", length " << c.length;
    }
}

TEST_F(SwipeTest, ASecondSwipeDuringAKickIsIgnored) {
    Level_12& g = play(false);
    kickAt(1);
    ASSERT_TRUE(g.isFootBallShoot);
    EXPECT_EQ(g.footBalTarget.index, 1);
    // Released at aim point 2's x, so a second swipe that was accepted would change the index from
    // 1 to 2.
    swipe(at(ball()), {kAimX[2], 2});
    EXPECT_EQ(g.footBalTarget.index, 1);
}

TEST_F(SwipeTest, ASwipeThatCannotFinishEndsAndTheNextOneKicks) {
    Level_12& g = play(false);
    Level_12_Trigger& zone = ballZone();
    // A cancelled touch: an advertisement came up under the finger.
    fingerDown(kRedFinger, screenOf(at(ball())));
    step();
    ASSERT_TRUE(zone.isSwiping);
    engine->input().cancelAllPointers();
    step(2);
    EXPECT_FALSE(zone.isSwiping);
    EXPECT_FALSE(g.isFootBallShoot);
    // A finger that went without a lift the game heard.
    fingerDown(kRedFinger, screenOf(at(ball())));
    step();
    ASSERT_TRUE(zone.isSwiping);
    zone.setEnabled(false);
    step();
    zone.setEnabled(true);
    step();
    // Checked before the finger lifts, because an ordinary lift also clears isSwiping and would
    // hide a swipe that had not been dropped. The finger never moves, so a missing kick alone
    // would prove nothing: a swipe of no length does not act.
    EXPECT_FALSE(zone.isSwiping);
    fingerUp(kRedFinger);
    step();
    // The gate closing under the finger: the leave question comes up, and is answered "no".
    fingerDown(kRedFinger, screenOf(at(ball())));
    step();
    ASSERT_TRUE(zone.isSwiping);
    key("escape", true);
    step();
    key("escape", false);
    step();
    EXPECT_FALSE(zone.isSwiping);
    fingerUp(kRedFinger);
    step();
    // The second press answers the question, so that the gate is open again for the last kick.
    key("escape", true);
    step();
    key("escape", false);
    step(2);
    EXPECT_FALSE(g.isFootBallShoot);

    // A press is ignored while isSwiping is set, so this kick goes through only if none of the
    // three broken swipes was left under way.
    kickAt(2);
    EXPECT_TRUE(g.isFootBallShoot);
    EXPECT_EQ(g.footBalTarget.index, 2);
}

}  // namespace
}  // namespace fo::game::testing
