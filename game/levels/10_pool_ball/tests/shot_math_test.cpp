// The shot arithmetic on plain numbers: the pull clamp, the computer's aim point and power,
// the zoom while aiming with its cap, the pocket search's tie-break, and the rack.
#include <gtest/gtest.h>

#include <map>

#include "game/levels/10_pool_ball/level_10_rack.hpp"
#include "game/levels/10_pool_ball/pool_shot_math.hpp"

namespace fo::game::pool {
namespace {

// Each axis is limited separately, not by scaling the whole pull, so a clamped pull can change
// direction: (5, 1) becomes (3, 1), not (3, 0.6).
TEST(ShotMath, APullIsCutOnEachAxisAloneAndSwappedBoundsStillBound) {
    Vec2 lo{-3, -2}, hi{3, 2};
    EXPECT_EQ(clampPull({5, 1}, lo, hi), Vec2(3, 1)) << "only x is over its bound";
    EXPECT_EQ(clampPull({-1, -7}, lo, hi), Vec2(-1, -2));
    EXPECT_EQ(clampPull({0.5f, 0.5f}, lo, hi), Vec2(0.5f, 0.5f));
    // With the bounds passed in reverse, (5, 5) still lands on (3, 2), so clampPull has to sort
    // the two limits on each axis itself.
    EXPECT_EQ(clampPull({5, 5}, hi, lo), Vec2(3, 2));
}

TEST(ShotMath, TheAimPointLiesOneUnitBeyondTheBallAwayFromThePocket) {
    // The result sits one unit from the first point along the line to the second: (1, 1) toward
    // (1, 5) gives (1, 2).
    Vec2 a = aimPoint({1, 1}, {1, 5});
    EXPECT_NEAR(a.x, 1, 1e-6);
    EXPECT_NEAR(a.y, 2, 1e-6);
    // A ball on the pocket's centre gives no direction: the aim point is the ball itself.
    EXPECT_EQ(aimPoint({2, 2}, {2, 2.000001f}), Vec2(2, 2));
    // Coincident points have no length to divide by; the zero vector keeps NaN out of the shot.
    EXPECT_EQ(directionOrZero({0, 0}, {0, 0}), Vec2());
}

TEST(ShotMath, TheComputersPowerIsTheDistanceUpToFive) {
    EXPECT_FLOAT_EQ(calculatePower({0, 0}, {3, 4}), 5);
    EXPECT_FLOAT_EQ(calculatePower({0, 0}, {0, 2}), 2);
    // The distance here is 50, so the cap decides; the 3-4-5 case above still comes through whole.
    EXPECT_FLOAT_EQ(calculatePower({0, 0}, {30, 40}), kComputerPowerCap);
}

struct ZoomCase {
    // Serves as the failure message and, once cleaned up, as the test's name suffix, so it must
    // stay distinct after punctuation turns into underscores.
    const char* name;
    Vec2 finger;
    float expected;
};

class AimZoom : public ::testing::TestWithParam<ZoomCase> {};

// A 9:16 view fitted at size 8: 4.5 units either side.
TEST_P(AimZoom, TheFingerNearAnEdgeAsksForMore) {
    const ZoomCase& c = GetParam();
    EXPECT_NEAR(aimZoomTarget(c.finger, 8, 0.5625f), c.expected, 1e-4) << c.name;
}

// Sideways, the extra is twice the distance past 3: 3.5 gives 8 + 2 * 0.5 = 9 and -4 gives 10. The
// vertical cases all come to |y| + 1, so 6.8 gives 7.8, below the fitted 8; a floor at 8 would
// fail that case.
INSTANTIATE_TEST_SUITE_P(Cases, AimZoom,
                         ::testing::Values(ZoomCase{"centre", {0, 0}, 8},
                                           ZoomCase{"right, past the margin, counts double", {3.5f, 0}, 9},
                                           ZoomCase{"left, likewise", {-4, 0}, 10},
                                           ZoomCase{"top, within the dead half unit", {0, 6.8f}, 7.8f},
                                           ZoomCase{"top, past it", {0, 7.6f}, 8.6f},
                                           ZoomCase{"bottom, past it", {0, -7.5f}, 8.5f}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names. The cast matters because isalnum is undefined for
                             // negative char values.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(ShotMath, TheZoomCapIsSeventeenOrTheFittedViewWhicheverIsLarger) {
    EXPECT_FLOAT_EQ(zoomCap(8), 17);
    EXPECT_FLOAT_EQ(zoomCap(19.5f), 19.5f) << "a tall screen's fitted view is never zoomed in on";
}

TEST(ShotMath, TheNearestPocketWinsAndTheEarlierOneOnATie) {
    std::vector<Vec2> pockets{{-1, 0}, {1, 0}, {0, 5}};
    EXPECT_EQ(nearestIndex(pockets, {0.9f, 0}), 1u);
    // Both pockets are 1 away, so only a strictly smaller distance may replace the best found so
    // far.
    EXPECT_EQ(nearestIndex(pockets, {0, 0}), 0u) << "equal distances: scene order decides";
    EXPECT_FALSE(nearestIndex({}, {0, 0}).has_value());
}

TEST(Rack, FifteenBallsSevenOfEachSideTheBlackInTheMiddleNoneTouching) {
    float r = 0.355f;
    auto rack = standardRack({0, 3}, {0, 1}, r, 0.01f);
    // Fatal on purpose: the checks below index the rack directly.
    ASSERT_EQ(rack.size(), 15u);
    std::map<BallKind, int> counts;
    for (const auto& s : rack) ++counts[s.kind];
    EXPECT_EQ(counts[BallKind::Red], kBallsPerSide);
    EXPECT_EQ(counts[BallKind::Blue], kBallsPerSide);
    EXPECT_EQ(counts[BallKind::Black], 1);
    EXPECT_EQ(rack[0].position, Vec2(0, 3)) << "the apex points at the breaker";
    EXPECT_EQ(rack[4].kind, BallKind::Black);
    EXPECT_NEAR(rack[4].position.x, 0, 1e-5);
    // Visits each of the 105 pairs once; centres must be more than 0.71 apart.
    for (size_t i = 0; i < rack.size(); ++i)
        for (size_t j = i + 1; j < rack.size(); ++j)
            EXPECT_GT(Vec2::distance(rack[i].position, rack[j].position), 2 * r) << i << " " << j;
}

}  // namespace
}  // namespace fo::game::pool
