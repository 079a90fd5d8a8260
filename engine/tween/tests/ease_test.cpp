/*
 * Tests the easing curves and their names. Two tests walk the whole enum by casting 0 to
 * kEaseCount - 1, which needs enum values without gaps; they cover the ends of each curve and the
 * trip from name to value and back. A table of single points pins down the shapes in between.
 */
#include <gtest/gtest.h>

#include "engine/tween/ease.hpp"

namespace fo {
namespace {

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsOutsideTime) {
    for (int i = 0; i < kEaseCount; ++i) {
        Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(easeName(e)));
        EXPECT_NEAR(evaluateEase(e, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(evaluateEase(e, 1.0f), 1.0f, 1e-6f);
        EXPECT_EQ(evaluateEase(e, -0.5f), evaluateEase(e, 0.0f));
        EXPECT_EQ(evaluateEase(e, 1.5f), evaluateEase(e, 1.0f));
    }
}

struct Point {
    Ease ease;
    float t;
    float expected;
};

// Values worked out by hand from the textbook formulas. InOut curves are checked at a
// quarter too, since every one of them gives 0.5 at the middle.
const Point kPoints[] = {
    {Ease::Linear, 0.5f, 0.5f},
    {Ease::InSine, 0.5f, 0.29289322f},
    {Ease::OutSine, 0.5f, 0.70710678f},
    {Ease::InOutSine, 0.5f, 0.5f},
    {Ease::InOutSine, 0.25f, 0.14644661f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.5f, 0.5f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.5f, 0.5f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.5f, 0.5f},
    {Ease::InOutElastic, 0.25f, 0.0119694f},
    {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.8f, 0.94f},
    {Ease::OutBounce, 0.95f, 0.98453125f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::InOutBounce, 0.75f, 0.8828125f},
};

TEST(Ease, KnownPointsMatchTheFormulas) {
    for (const Point& p : kPoints) {
        SCOPED_TRACE(std::string(easeName(p.ease)) + " at " + std::to_string(p.t));
        // The tolerance leaves room for float rounding and for table values cut to about seven
        // decimals.
        EXPECT_NEAR(evaluateEase(p.ease, p.t), p.expected, 2e-6f);
    }
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
    for (int i = 0; i < kEaseCount; ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_EQ(easeFromName(easeName(e)), e);
    }
    EXPECT_EQ(easeFromName("OutBack"), Ease::OutBack);
    // Lookup is case-sensitive, and an unknown name gives an empty optional instead of a default
    // curve.
    EXPECT_FALSE(easeFromName("outback").has_value());
    EXPECT_FALSE(easeFromName("").has_value());
}

}  // namespace
}  // namespace fo
