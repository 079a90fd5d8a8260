// The launcher's pace on a fake clock, the flight time, who a pair of counts names, and
// the computer arm's turn toward its target.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/levels/22_deffend_the_earth/planet_rules.hpp"

namespace fo::game::defence {
namespace {

struct PaceCase {
    const char* name;
    std::vector<float> launches;  // seconds since the start, one a launch
    float speed, minWait, maxWait;
};

class Pace : public ::testing::TestWithParam<PaceCase> {};

TEST_P(Pace, StepsComeOneOfEachKindPerLaunchAndStopAtTheFloors) {
    const PaceCase c = GetParam();
    LaunchSchedule s;
    s.start(3, 1, 2);
    for (float t : c.launches) s.advance(t);
    EXPECT_NEAR(s.speed, c.speed, 1e-4f);
    EXPECT_NEAR(s.wait.first, c.minWait, 1e-4f);
    EXPECT_NEAR(s.wait.second, c.maxWait, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Clock, Pace,
    ::testing::Values(
        // The speed step comes strictly after 10 s, the wait step strictly after 15 s.
        PaceCase{"AtTenSeconds", {10}, 3, 1, 2},
        PaceCase{"JustAfterTen", {10.01f}, 3.2f, 1, 2},
        PaceCase{"AtFifteen", {10.01f, 15}, 3.2f, 1, 2},
        PaceCase{"JustAfterFifteen", {15.01f}, 3.2f, 0.9f, 1.9f},
        // A long quiet spell still steps once of each kind on its next launch.
        PaceCase{"JumpToAMinute", {60}, 3.2f, 0.9f, 1.9f},
        PaceCase{"TwoLaunchesAfterTheJump", {60, 60.1f}, 3.4f, 0.8f, 1.8f},
        PaceCase{"SecondSpeedStepAfterTwenty", {10.5f, 20}, 3.2f, 0.9f, 1.9f},
        PaceCase{"ThirdSpeedStepAfterThirty", {10.5f, 20.5f, 30.5f}, 3.6f, 0.8f, 1.8f}),
    [](const ::testing::TestParamInfo<PaceCase>& i) { return std::string(i.param.name); });

TEST(Pace, TheWaitsNeverDropBelowTheirFloors) {
    LaunchSchedule s;
    s.start(3, 1, 2);
    for (int i = 1; i <= 400; ++i) s.advance(float(i) * 1.0f);
    EXPECT_FLOAT_EQ(s.wait.first, 0.2f);
    EXPECT_FLOAT_EQ(s.wait.second, 0.4f);
}

TEST(Flight, TakesTheDistanceOverTheSpeedAndAStillMissileIsRaised) {
    EXPECT_FLOAT_EQ(flightTime(14, 3.5f), 4);
    for (float bad : {0.0f, -2.0f, std::nanf("")}) {
        LaunchSchedule s;
        bool clamped = false;
        s.start(bad, 1, 2, &clamped);
        EXPECT_TRUE(clamped) << bad;
        EXPECT_FLOAT_EQ(s.speed, kSlowestMissile) << bad;
        EXPECT_TRUE(std::isfinite(flightTime(15, bad))) << bad;
        EXPECT_GT(flightTime(15, bad), 0) << bad;
    }
}

struct CountCase {
    int red, blue, need;
    Outcome expected;
};

TEST(Decision, TheFirstToTheRequirementOrTheHigherWinsAndALevelFinishIsADraw) {
    const CountCase cases[] = {
        {29, 29, 30, Outcome::None}, {30, 12, 30, Outcome::Red},  {12, 30, 30, Outcome::Blue},
        {31, 40, 30, Outcome::Blue},  // blue higher with both past the line: not red
        {41, 40, 40, Outcome::Red},   {60, 60, 60, Outcome::Draw}, {59, 60, 60, Outcome::Blue},
    };
    for (const CountCase& c : cases)
        EXPECT_EQ(outcomeOf(c.red, c.blue, c.need), c.expected) << c.red << ":" << c.blue << " of " << c.need;
    EXPECT_EQ(requirementFor(Difficulty::Easy), 30);
    EXPECT_EQ(requirementFor(Difficulty::Medium), 40);
    EXPECT_EQ(requirementFor(Difficulty::Hard), 60);
}

TEST(ComputerTurn, GoesTheShortWayRoundWithoutOvershootAndHoldsWithinTheTolerance) {
    struct Case {
        float from, to, fraction, expected;
    };
    const Case cases[] = {
        {350, 10, 0.5f, 10},    // across zero, not back round
        {10, 350, 0.5f, -10},
        {0, 170, 1, 170},
        {0, 100, 3, 100},       // a long frame: the fraction is held to the whole gap
        {0, 100, -1, 0},
        {90, 90.2f, 0.5f, 0},   // already there
    };
    for (const Case& c : cases)
        EXPECT_NEAR(turnToward(c.from, c.to, c.fraction), c.expected, 1e-3f) << c.from << " to " << c.to;
    // Frame after frame it closes in and never passes the target.
    float at = 300;
    for (int i = 0; i < 400; ++i) {
        at += turnToward(at, 20, 1.0f / 60 * 2.2f);
        ASSERT_LE(std::fabs(std::remainder(at - 300, 360.0f)), 80.01f) << "passed the target at frame " << i;
    }
    EXPECT_TRUE(sameAngle(at, 20));
}

}  // namespace
}  // namespace fo::game::defence
