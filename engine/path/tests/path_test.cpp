// Where a distance lies on a path: uneven segments, the wrap of a closed path and the ends
// of an open one, segments of no length, and paths with no length at all.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/path/path.hpp"

namespace fo {
namespace {

void expectNear(std::optional<Vec2> got, Vec2 want, const std::string& what) {
    ASSERT_TRUE(got) << what << ": no point";
    EXPECT_NEAR(got->x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got->y, want.y, 1e-4f) << what;
}

// An L of a short leg and a long one, then a diagonal: 1 + 3 (+ sqrt(10) closing it).
const std::vector<Vec2> kL = {{0, 0}, {1, 0}, {1, 3}};

TEST(Path, DistancesFallOnTheRightSegmentHoweverUnevenTheSegments) {
    struct Case {
        bool closed;
        float distance;
        Vec2 point;
    };
    const float back = std::sqrt(10.0f);
    const Case cases[] = {
        {false, 0, {0, 0}},        {false, 0.5f, {0.5f, 0}},   {false, 1, {1, 0}},
        {false, 2.5f, {1, 1.5f}},  {false, 4, {1, 3}},         {false, 9, {1, 3}},  // held at the end
        {false, -2, {0, 0}},                                                        // and at the start
        {true, 4 + back / 2, {0.5f, 1.5f}},                                         // on the closing segment
        {true, 4 + back + 0.5f, {0.5f, 0}},                                         // round again
        {true, -0.5f, Vec2{1, 3} * (0.5f / back)},                                  // back over the start
        {true, -(4 + back) * 3 + 2.5f, {1, 1.5f}},
    };
    for (const Case& c : cases) {
        Path p(kL, c.closed);
        expectNear(p.pointAt(c.distance), c.point,
                   std::string(c.closed ? "closed" : "open") + " at " + std::to_string(c.distance));
    }
    EXPECT_FLOAT_EQ(Path(kL).length(), 4);
    EXPECT_FLOAT_EQ(Path(kL, true).length(), 4 + back);
}

TEST(Path, WrapsAClosedPathAndHoldsAnOpenOneAtItsEnds) {
    Path open(kL), closed(kL, true);
    const float round = closed.length();
    EXPECT_FLOAT_EQ(open.wrap(7), 4);
    EXPECT_FLOAT_EQ(open.wrap(-1), 0);
    EXPECT_NEAR(closed.wrap(round + 1), 1, 1e-5f);
    EXPECT_NEAR(closed.wrap(-1), round - 1, 1e-5f);
    EXPECT_FLOAT_EQ(closed.wrap(round), 0);
    EXPECT_LT(closed.wrap(-1e-9f), round);  // never the length itself
    EXPECT_FLOAT_EQ(closed.wrap(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_FLOAT_EQ(open.wrap(std::numeric_limits<float>::infinity()), 0);
}

TEST(Path, SegmentsOfNoLengthTakeUpNoDistanceAndGiveNoNaN) {
    // Repeated points at the start, in the middle and at the end.
    Path p({{0, 0}, {0, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 2}, {2, 2}});
    EXPECT_FLOAT_EQ(p.length(), 4);
    for (float d : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f}) {
        auto at = p.pointAt(d);
        ASSERT_TRUE(at);
        EXPECT_TRUE(std::isfinite(at->x) && std::isfinite(at->y)) << d;
        const Vec2 dir = p.directionAt(d);
        EXPECT_NEAR(dir.length(), 1, 1e-5f) << "a direction of travel at " << d;
    }
    expectNear(p.pointAt(2), {2, 0}, "at the repeated corner");
    expectNear(p.pointAt(3), {2, 1}, "past it");
    EXPECT_EQ(p.directionAt(1), (Vec2{1, 0}));
    EXPECT_EQ(p.directionAt(3), (Vec2{0, 1}));
    EXPECT_EQ(p.directionAt(4), (Vec2{0, 1}));  // the end of an open path keeps its last direction
}

TEST(Path, EmptyAndPointLikePathsHaveNoLength) {
    Path none;
    EXPECT_TRUE(none.empty());
    EXPECT_FLOAT_EQ(none.length(), 0);
    EXPECT_FALSE(none.pointAt(1));
    EXPECT_EQ(none.directionAt(1), Vec2{});
    EXPECT_FALSE(Path({}, true).pointAt(0));
    for (bool closed : {false, true}) {
        Path still({{3, 4}, {3, 4}}, closed);
        EXPECT_FLOAT_EQ(still.length(), 0);
        expectNear(still.pointAt(5), {3, 4}, "a path that stays on one spot");
        EXPECT_EQ(still.directionAt(5), Vec2{});
        EXPECT_FLOAT_EQ(still.wrap(5), 0);
    }
}

TEST(Path, RefusesPointsThatAreNotFinite) {
    EXPECT_THROW(Path({{0, 0}, {std::numeric_limits<float>::quiet_NaN(), 1}}), std::invalid_argument);
    EXPECT_THROW(Path({{std::numeric_limits<float>::infinity(), 0}}, true), std::invalid_argument);
}

}  // namespace
}  // namespace fo
