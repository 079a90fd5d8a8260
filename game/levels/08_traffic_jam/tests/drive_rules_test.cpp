// The driving arithmetic on its own: a step's travel, the body's lean, a crash's cost, the
// direction a ram parts the cars, the computer's waypoint step and the road's scroll.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "game/levels/08_traffic_jam/drive_rules.hpp"

namespace fo::game::drive_rules {
namespace {

void expectNear(Vec2 got, Vec2 want, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
}

TEST(DriveRules, AStepTravelsSpeedTimesAxesTimesHalfTheStep) {
    expectNear(stepOffset({1, 0}, 8, 0.02f), {0.08f, 0});
    expectNear(stepOffset({-0.5f, 1}, 8, 0.02f), {-0.04f, 0.08f});
    expectNear(stepOffset({0, 1}, 8, 4.0f), {0, 8});  // the share is capped at the whole speed
    expectNear(stepOffset({0, 1}, 8, -1.0f), {0, 0});
}

struct Lean {
    const char* name;
    Vec2 axes;
    float degrees;
};
void PrintTo(const Lean& l, std::ostream* os) { *os << l.name; }

class Leaning : public ::testing::TestWithParam<Lean> {};

TEST_P(Leaning, TheBodyLeansItsNoseTheWayTheStickPushes) { EXPECT_NEAR(tiltTarget(GetParam().axes), GetParam().degrees, 1e-3f); }

INSTANTIATE_TEST_SUITE_P(Sticks, Leaning,
                         ::testing::Values(Lean{"StraightUp", {0, 1}, -15}, Lean{"UpAndBack", {1, 0.4f}, -15},
                                           Lean{"UpAndAhead", {-1, 0.5f}, -15}, Lean{"StraightDown", {0, -1}, 15},
                                           Lean{"DownAndBack", {1, -0.4f}, 15}, Lean{"JustUnderTheLine", {1, 0.35f}, 0},
                                           Lean{"Across", {-1, 0}, 0}, Lean{"Centred", {0, 0}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DriveRules, TheLeanClosesOnItsTargetAndNeverOvershoots) {
    EXPECT_NEAR(tiltToward(0, -15, 1.0f / 60), -2.5f, 1e-4f);
    EXPECT_EQ(tiltToward(4, -15, 1.0f), -15.0f);  // a long frame lands on it
}

TEST(DriveRules, ACrashLeavesNoLessThanNothing) {
    EXPECT_EQ(hurt(100, 25), 75);
    EXPECT_EQ(hurt(30, 25), 5);
    EXPECT_EQ(hurt(5, 25), 0);
    EXPECT_EQ(hurt(0, 25), 0);
    EXPECT_TRUE(isOut(0));
    EXPECT_TRUE(isOut(-20));  // a car pushed below nothing is out as well
    EXPECT_FALSE(isOut(5));
}

TEST(DriveRules, ARamsNormalAlwaysPartsTheCars) {
    const Vec2 red{0, -1}, blue{0, 0};
    expectNear(apartNormal({0, -1}, red, blue), {0, -1});
    expectNear(apartNormal({0, 1}, red, blue), {0, -1});            // turned round
    expectNear(apartNormal({0, -3}, red, blue), {0, -1});           // and made a unit
    expectNear(apartNormal({0, 0}, {2, 0}, {0, 0}), {1, 0});        // none: along the line between them
    expectNear(apartNormal({0, 0}, {1, 1}, {1, 1}), {0, -1});       // same spot: red down the screen
}

TEST(DriveRules, TheWaypointStepMovesOnAndWrapsRound) {
    const std::vector<Vec2> loop{{0, 0}, {1, 0}, {1, 1}};
    WaypointStep s = towardWaypoint({0, 0.5f}, loop, 0, 0.2f);
    expectNear(s.position, {0, 0.3f});
    EXPECT_EQ(s.index, 0);
    s = towardWaypoint({0.95f, 1}, loop, 2, 0.2f);  // lands on the last and goes round to the first
    expectNear(s.position, {1, 1});
    EXPECT_EQ(s.index, 0);
    s = towardWaypoint({1, 0.05f}, loop, 1, 0.01f);  // within reach without landing
    EXPECT_EQ(s.index, 2);
    // An index past the end is taken round the list; a negative one too.
    s = towardWaypoint({1, -1}, loop, 4, 0.5f);
    expectNear(s.position, {1, -0.5f});
    EXPECT_EQ(s.index, 1);
    EXPECT_EQ(towardWaypoint({0, 0}, loop, -1, 0.1f).index, 2);
    // No waypoints: nothing moves and nothing is read.
    s = towardWaypoint({3, 4}, {}, 5, 1);
    expectNear(s.position, {3, 4});
    EXPECT_EQ(s.index, 5);
}

TEST(DriveRules, TheRoadScrollsWithinOneTile) {
    EXPECT_NEAR(scrolled(0, 1, 2.4f), 1, 1e-5f);
    EXPECT_NEAR(scrolled(2, 1, 2.4f), 0.6f, 1e-5f);
    EXPECT_NEAR(scrolled(0, 1000.1f, 2.4f), std::fmod(1000.1f, 2.4f), 1e-3f);
    EXPECT_NEAR(scrolled(0.5f, -1, 2.4f), 1.9f, 1e-5f);
    EXPECT_EQ(scrolled(5, 1, 0), 0.0f);
    for (float by : {0.1f, 2.4f, 7.2f, 1e6f}) {
        const float s = scrolled(2.39f, by, 2.4f);
        EXPECT_GE(s, 0);
        EXPECT_LT(s, 2.4f);
    }
}

}  // namespace
}  // namespace fo::game::drive_rules
