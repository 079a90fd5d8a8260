// A top's step arithmetic: steering, drifting, the push-apart direction and the knock-back,
// with the places where a careless division would give NaN.
#include <gtest/gtest.h>

#include <cmath>

#include "game/levels/03_spin_war/spin_rules.hpp"

namespace fo::game {
namespace {

using namespace spin_rules;

constexpr float kStep = 0.02f;

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

TEST(SpinRules, SteeringScalesTheAxesBySpeedAndStep) {
    struct Case {
        Vec2 axes;
        Vec2 expected;
    } cases[] = {{{1, 0}, {6, 0}}, {{0, -1}, {0, -6}}, {{0.6f, 0.8f}, {3.6f, 4.8f}}, {{0, 0}, {0, 0}}};
    for (const Case& c : cases) {
        const Vec2 v = steered(c.axes, 300, kStep);
        EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
    }
}

TEST(SpinRules, DriftHeadsForTheTargetAndStopsOnIt) {
    struct Case {
        Vec2 from, target;
        bool unnormalised;
        Vec2 expected;  // at speed 25 over one step
    } cases[] = {
        {{0, -2}, {0, 0}, false, {0, 0.5f}},       // along the unit vector
        {{3, 4}, {0, 0}, false, {-0.3f, -0.4f}},
        {{0, -2}, {0, 0}, true, {0, 1}},            // the raw offset: faster from further
        {{0, -0.2f}, {0, 0}, true, {0, 0.1f}},
        {{0, 0}, {0, 0}, false, {0, 0}},            // on the target: no direction, no drift
        {{0, 0}, {0, 0}, true, {0, 0}},
        {{1e-6f, 0}, {0, 0}, false, {0, 0}},
    };
    for (const Case& c : cases) {
        const Vec2 v = drift(c.from, c.target, 25, kStep, c.unnormalised);
        ASSERT_TRUE(finite(v));
        EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
    }
}

TEST(SpinRules, MeetingTopsArePushedAwayFromEachOther) {
    struct Case {
        Vec2 self, other;
        bool red;
        Vec2 expected;
    } cases[] = {
        {{-1, 0}, {1, 0}, true, {-1, 0}},
        {{0, 2}, {0, 1}, false, {0, 1}},
        {{3, 4}, {0, 0}, true, {0.6f, 0.8f}},
        {{0, 0}, {0, 0}, true, {0, -1}},  // the same spot: each side's own way
        {{0, 0}, {0, 0}, false, {0, 1}},
        {{0.5f, 0.5f}, {0.5f, 0.5f + 1e-6f}, true, {0, -1}},
    };
    for (const Case& c : cases) {
        const Vec2 n = pushApart(c.self, c.other, c.red);
        ASSERT_TRUE(finite(n));
        EXPECT_NEAR(n.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(n.y, c.expected.y, 1e-4f);
    }
}

TEST(SpinRules, OnlyAnIdleTopHitByASteeredOneTakesTheBigKnock) {
    struct Case {
        bool selfSteered, otherSteered;
        float expected;
    } cases[] = {{true, true, 300}, {true, false, 300}, {false, true, 600}, {false, false, 300}};
    for (const Case& c : cases) EXPECT_EQ(knockBack(c.selfSteered, c.otherSteered, 300, 600), c.expected);
}

}  // namespace
}  // namespace fo::game
