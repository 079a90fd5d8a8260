// The table's arithmetic: a paddle's return, a rail's mirror and which hits are ignored.
#include <gtest/gtest.h>

#include <cmath>

#include "game/levels/23_happy_to_meet/air_hockey_math.hpp"

namespace fo::game::air_hockey {
namespace {

struct ReturnCase {
    const char* name;
    Vec2 ballFromPaddle;
    float paddleSpeed;
    bool red;
    Vec2 direction;
    float speed;
};

class PaddleReturns : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(PaddleReturns, TurnTheBallTowardTheFarEnd) {
    const ReturnCase& c = GetParam();
    const Vec2 paddle{1, -4};
    PaddleReturn r = paddleReturn(paddle + c.ballFromPaddle, paddle, c.paddleSpeed, c.red, {12, 10, 20});
    EXPECT_NEAR(r.direction.x, c.direction.x, 1e-4f);
    EXPECT_NEAR(r.direction.y, c.direction.y, 1e-4f);
    EXPECT_FLOAT_EQ(r.speed, c.speed);
}

const float kDiag = std::sqrt(0.5f);
INSTANTIATE_TEST_SUITE_P(
    Table, PaddleReturns,
    ::testing::Values(
        ReturnCase{"RedStillStraight", {0, 0.85f}, 0, true, {0, 1}, 10},
        ReturnCase{"RedMetFromBehindStillGoesUp", {0, -0.85f}, 0, true, {0, 1}, 10},
        ReturnCase{"RedWideIsClampedNotNormalised", {0.6f, 0.6f}, 0, true, {0.3f, kDiag}, 10},
        ReturnCase{"RedSidewaysGetsTheLeastForward", {-0.85f, 0}, 0, true, {-0.3f, 0.7f}, 10},
        ReturnCase{"RedPaddleSpeedAdds", {0, 0.85f}, 10, true, {0, 1}, 16.5f},
        ReturnCase{"FastPaddleStopsAtMax", {0, 0.85f}, 100, true, {0, 1}, 20},
        ReturnCase{"BlueStillStraight", {0, -0.85f}, 0, false, {0, -1}, 10},
        ReturnCase{"BlueMetFromBehindStillGoesDown", {0, 0.85f}, 0, false, {0, -1}, 10},
        ReturnCase{"BlueSideways", {0.85f, 0}, 4, false, {0.3f, -0.7f}, 12.6f},
        ReturnCase{"OnTheCentreStillGoesForward", {0, 0}, 0, true, {0, 0.7f}, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RailMirror, FlipsTheAcrossComponentAndKeepsAUnitLength) {
    Vec2 d = mirrored({0.3f, 0.7f}, {-1, 0});
    EXPECT_NEAR(d.length(), 1, 1e-5f);
    EXPECT_LT(d.x, 0);
    EXPECT_GT(d.y, 0);
    EXPECT_NEAR(d.x / d.y, -0.3f / 0.7f, 1e-5f);
    // A normal of any length mirrors the same way.
    Vec2 e = mirrored({kDiag, -kDiag}, {3, 0});
    EXPECT_NEAR(e.x, -kDiag, 1e-5f);
    EXPECT_NEAR(e.y, -kDiag, 1e-5f);
}

struct IgnoreCase {
    float y;
    bool red;
    bool ignored;
};
class IgnoredHits : public ::testing::TestWithParam<IgnoreCase> {};

// Red's lowest reach is -7, blue's highest 7: only a paddle meeting the puck behind that is
// ignored. Red's hits anywhere up its half count (the edge near the centre line is no bound).
TEST_P(IgnoredHits, OnlyBehindThePaddlesReach) {
    const IgnoreCase& c = GetParam();
    EXPECT_EQ(hitIgnored(c.y, c.red, -7, 7), c.ignored) << "y " << c.y << (c.red ? " red" : " blue");
}
INSTANTIATE_TEST_SUITE_P(Table, IgnoredHits,
                         ::testing::Values(IgnoreCase{-7.2f, true, true}, IgnoreCase{-6.9f, true, false},
                                           IgnoreCase{-3, true, false}, IgnoreCase{-0.8f, true, false},
                                           IgnoreCase{0.2f, true, false}, IgnoreCase{7.2f, false, true},
                                           IgnoreCase{6.9f, false, false}, IgnoreCase{-0.2f, false, false}));

// Where a return crosses red's line, rails at ±4 mirroring it: straight, off one rail, off
// both, and a direction that never gets there.
TEST(Crossing, FoldsTheLineBackAtEachRail) {
    struct Case {
        Vec2 from, direction;
        float x;
    };
    const Case cases[] = {
        {{0, 6}, {0, -1}, 0},         // straight down the middle
        {{0, 6}, {0.3f, -1}, 3},      // 10 down, 3 across: short of the rail
        {{1, 6}, {0.5f, -1}, 2},      // 5 across: 2 past the rail, mirrored back
        {{-1, 6}, {-1.3f, -1}, 2},    // 13 across: off the left rail, then the right one
        {{2, 6}, {0.3f, 1}, 2},       // going away: never crosses
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(crossingX(c.from, c.direction, -4, 4), c.x, 1e-4f) << c.from.x << " along " << c.direction.x;
    }
}

}  // namespace
}  // namespace fo::game::air_hockey
