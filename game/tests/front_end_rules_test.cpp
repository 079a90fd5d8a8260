// The front end's plain rules: how a released difficulty slider comes to rest and where its
// handle sits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/front/difficulty_slider_rules.hpp"

namespace fo::game {
namespace {

struct RestCase {
    const char* name;
    float released;  // where the finger left the slider
    float rest;      // where it must end, exactly
};
void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }

class SliderRestTest : public ::testing::TestWithParam<RestCase> {};

// Frame by frame, as a released slider eases: it never leaves 0..1, ends exactly on its rest
// value (so the rest test `== 1` can pass) within a second of frames, and stays there.
TEST_P(SliderRestTest, EasesOntoItsRestValueAndStays) {
    const RestCase& c = GetParam();
    float v = c.released;
    int frames = 0;
    while (!slider::restIndex(v) && frames < 200) {
        v = slider::easeTowardRest(v);
        ASSERT_GE(v, 0.0f) << "frame " << frames;
        ASSERT_LE(v, 1.0f) << "frame " << frames;
        ++frames;
    }
    EXPECT_EQ(v, c.rest);
    EXPECT_LE(frames, 60);
    EXPECT_EQ(slider::easeTowardRest(v), v);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, SliderRestTest,
    ::testing::Values(RestCase{"LowSlidesToEasy", 0.2f, 0.0f}, RestCase{"JustAboveZero", 0.004f, 0.0f},
                      RestCase{"QuarterGoesUpToMedium", 0.25f, 0.5f}, RestCase{"LowMiddleToMedium", 0.3f, 0.5f},
                      RestCase{"HighMiddleToMedium", 0.7f, 0.5f}, RestCase{"ThreeQuartersToHard", 0.75f, 1.0f},
                      RestCase{"HighToHard", 0.8f, 1.0f}, RestCase{"NearlyHard", 0.996f, 1.0f},
                      RestCase{"PastTheEndClamps", 1.7f, 1.0f}, RestCase{"BelowZeroClamps", -0.3f, 0.0f},
                      RestCase{"NotANumberIsMedium", std::numeric_limits<float>::quiet_NaN(), 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SliderRules, RestIndicesAndHandlePlaces) {
    EXPECT_EQ(slider::restIndex(0.0f), 0);
    EXPECT_EQ(slider::restIndex(0.5f), 1);
    EXPECT_EQ(slider::restIndex(1.0f), 2);
    EXPECT_FALSE(slider::restIndex(0.49999f));
    EXPECT_FALSE(slider::restIndex(0.99f));
    struct Case {
        float v, x;
    };
    for (Case c : {Case{-0.2f, -225}, Case{0, -225}, Case{0.5f, 0}, Case{1, 225}, Case{1.3f, 225}})
        EXPECT_FLOAT_EQ(slider::handleX(c.v), c.x) << c.v;
}

}  // namespace
}  // namespace fo::game
