// Line breaking and best-fit sizing for labels. Measuring goes through a function so the
// rules can be checked with a fake font and used with the painter's real one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"

namespace fo {

// Width and height of a (possibly multi-line) string at a font size, in local units.
using TextMeasure = std::function<Vec2(std::string_view text, float fontSize, bool bold)>;

enum class TextOverflow {
    Wrap,     // break lines at spaces (or inside a word too long for a line) to the width
    Overflow  // keep the author's lines, however far they run
};

struct TextStyle {
    float fontSize = 48;
    bool bold = false;
    TextOverflow overflow = TextOverflow::Wrap;
    bool autoFit = false;  // choose the largest size in [minSize, maxSize] that fits the box
    float minSize = 10, maxSize = 120;
};

struct TextFit {
    std::string text;  // with the line breaks to draw
    float fontSize = 0;
    Vec2 size;         // as measured
};

// Lays `text` out for a box. With autoFit, sizes are whole numbers, searched between the
// limits; when even the smallest does not fit, the smallest is used. Throws
// std::invalid_argument for a non-positive size or limits the wrong way round.
TextFit fitText(std::string_view text, const TextStyle& style, Vec2 box, const TextMeasure& measure);

// Breaks text into lines no wider than `width` (a word wider than a line is split between
// characters, never inside a UTF-8 sequence). Existing line breaks are kept.
std::string wrapText(std::string_view text, float width, float fontSize, bool bold, const TextMeasure& measure);

}  // namespace fo
