#include "engine/render/viewport.hpp"

#include <gtest/gtest.h>

#include <string>

namespace fo {
namespace {

struct LetterboxCase {
    const char* name;
    PixelSize output;
    Rect expected;
};

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, GivesTheCentredPortraitColumn) {
    const LetterboxCase& c = GetParam();
    EXPECT_EQ(letterboxViewport(c.output), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, LetterboxTest,
    ::testing::Values(
        // Exactly 9:16 and taller phones: the whole output.
        LetterboxCase{"Phone", {1080, 1920}, {0, 0, 1080, 1920}},
        LetterboxCase{"TallPhone", {1080, 2400}, {0, 0, 1080, 2400}},
        // Landscape monitor: 1080 * 9 / 16 = 607.5 rounds to 608, centred with whole-pixel bars.
        LetterboxCase{"Landscape", {1920, 1080}, {656, 0, 608, 1080}},
        LetterboxCase{"SlightlyWide", {1001, 1600}, {50, 0, 900, 1600}},
        // Degenerate sizes count as 9:16 and never divide by zero.
        LetterboxCase{"Empty", {0, 0}, {0, 0, 0, 0}}, LetterboxCase{"NoWidth", {0, 500}, {0, 0, 0, 500}},
        LetterboxCase{"NoHeight", {1000, 0}, {500, 0, 0, 0}}, LetterboxCase{"Negative", {-5, -7}, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fo
