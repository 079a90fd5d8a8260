// The two sides must be told apart without their hues: in grey, and by a player who cannot
// see red from blue. Each shade of a side's colour differs from the other side's in
// lightness (WCAG contrast), the same way round in every shade, so that "the lighter one is
// red" holds everywhere; and the white writing on each side's colour stays readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "game/base/ui_style.hpp"
#include "game/match/ui_manager.hpp"

namespace fo::game::testing {
namespace {

float linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float luminance(Color c) { return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b); }
float contrast(Color a, Color b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

struct Shade {
    const char* name;
    Color red, blue;
    float least;  // the contrast the two must reach at least
};
void PrintTo(const Shade& s, std::ostream* os) { *os << s.name; }

// The full colours carry the most (markers, pieces, bands); the pale grounds behind a
// table can carry less and still read as two halves.
const Shade kShades[] = {
    {"Side", style::kRed, style::kBlue, 1.5f},
    {"Deep", style::kRedDeep, style::kBlueDeep, 1.5f},
    {"Light", style::kRedLight, style::kBlueLight, 1.3f},
    {"Tint", style::kRedTint, style::kBlueTint, 1.2f},
};

class SideShades : public ::testing::TestWithParam<Shade> {};

TEST_P(SideShades, DifferInLightnessWithRedTheLighter) {
    const Shade& s = GetParam();
    EXPECT_GE(contrast(s.red, s.blue), s.least);
    EXPECT_GT(luminance(s.red), luminance(s.blue)) << "red is the lighter side in every shade";
}

INSTANTIATE_TEST_SUITE_P(Style, SideShades, ::testing::ValuesIn(kShades),
                         [](const ::testing::TestParamInfo<Shade>& i) { return std::string(i.param.name); });

TEST(SideColours, WhiteWritingOnEitherSidesColourStaysReadable) {
    // Large bold labels ("Your turn!", the score pills): 3:1 is the least for large text.
    EXPECT_GE(contrast(Colors::white, style::kRed), 3.0f);
    EXPECT_GE(contrast(Colors::white, style::kBlue), 3.0f);
}

TEST(SideColours, TheSharedTurnTintsAreTheStylesTints) {
    // Games without colours of their own tint their ground with these at each turn.
    const UIManager defaults;
    EXPECT_EQ(defaults.bgColorPlayer_1, style::kRedTint);
    EXPECT_EQ(defaults.bgColorPlayer_2, style::kBlueTint);
}

}  // namespace
}  // namespace fo::game::testing
