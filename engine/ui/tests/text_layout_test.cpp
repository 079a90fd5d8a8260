#include <gtest/gtest.h>

#include "engine/ui/text_layout.hpp"

namespace fo {
namespace {

// A monospaced stand-in font: every character (code point) is half the size wide, lines
// are 1.25 sizes apart.
Vec2 monoMeasure(std::string_view text, float size, bool) {
    size_t widest = 0, current = 0, lines = 1;
    for (unsigned char ch : text) {
        if (ch == '\n') {
            ++lines;
            current = 0;
            continue;
        }
        if ((ch & 0xC0) != 0x80) widest = std::max(widest, ++current);
    }
    return {float(widest) * size * 0.5f, float(lines) * size * 1.25f};
}

TEST(TextLayout, WrapsAtSpacesKeepsBreaksAndSplitsOnlyWholeCharacters) {
    struct Case {
        const char* text;
        float widthChars;
        const char* want;
    };
    const Case cases[] = {
        {"the quick brown fox", 10, "the quick\nbrown fox"},
        {"the quick brown fox", 100, "the quick brown fox"},
        {"one\ntwo three", 5, "one\ntwo\nthree"},
        {"  spaced   out  ", 6, "spaced\nout"},
        {"abcdefghij", 4, "abcd\nefgh\nij"},
        // Each "é" is two bytes: the split falls between characters, never inside one.
        {"ééééé", 2, "éé\néé\né"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wrapText(c.text, c.widthChars * 5, 10, false, monoMeasure), c.want);
    }
}

TEST(TextLayout, BestFitPicksTheLargestWholeSizeThatFits) {
    TextStyle s;
    s.autoFit = true;
    s.minSize = 10;
    s.maxSize = 100;
    // "PLAY" at size n is 2n wide, 1.25n tall: a 300 x 60 box allows 48.
    TextFit f = fitText("PLAY", s, {300, 60}, monoMeasure);
    EXPECT_EQ(f.fontSize, 48);
    EXPECT_EQ(f.text, "PLAY");

    // Wrapping lets a longer text use a bigger size on two lines than on one.
    f = fitText("GAME OVER", s, {120, 200}, monoMeasure);
    EXPECT_EQ(f.text, "GAME\nOVER");
    EXPECT_EQ(f.fontSize, 60);
    s.overflow = TextOverflow::Overflow;
    f = fitText("GAME OVER", s, {120, 200}, monoMeasure);
    EXPECT_EQ(f.text, "GAME OVER");
    EXPECT_EQ(f.fontSize, 26);

    // Nothing fits: the smallest size, as laid out.
    f = fitText("A very long title indeed", s, {20, 5}, monoMeasure);
    EXPECT_EQ(f.fontSize, 10);

    s.minSize = 50;
    s.maxSize = 20;
    EXPECT_THROW(fitText("x", s, {100, 100}, monoMeasure), std::invalid_argument);
    TextStyle fixed;
    fixed.fontSize = 0;
    EXPECT_THROW(fitText("x", fixed, {100, 100}, monoMeasure), std::invalid_argument);
}

}  // namespace
}  // namespace fo
