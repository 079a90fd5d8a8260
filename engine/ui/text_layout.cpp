/*
 * Breaks text into lines and finds the font size at which it fits a box. fitText picks the sizes
 * to try, and layoutAt wraps the text at a size if the style asks for it, then measures the
 * result. wrapText cuts the text at its line breaks and hands each paragraph to wrapParagraph,
 * which fills lines word by word and leaves a word wider than a line to splitLongWord. Finished
 * lines are appended to one shared output string, and widths come from the caller's measure
 * function.
 */
#include "engine/ui/text_layout.hpp"

#include <stdexcept>
#include <vector>

namespace fo {

namespace {

// Length of the UTF-8 sequence that starts with `lead` (1 for stray continuation bytes, so
// bad input still advances).
size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Splits a word wider than a line between characters, appending full lines to `out` and
// returning the last, partial piece.
std::string splitLongWord(std::string_view word, float width, float size, bool bold, const TextMeasure& measure,
                          std::string& out) {
    std::string line;
    for (size_t i = 0; i < word.size();) {
        // Clamped so that a sequence cut short at the end of the word does not run past it.
        const size_t n = std::min(sequenceLength(static_cast<unsigned char>(word[i])), word.size() - i);
        std::string candidate = line + std::string(word.substr(i, n));
        // A line takes its first character even when that alone is too wide, so the text still
        // advances and no empty line is written.
        if (!line.empty() && measure(candidate, size, bold).x > width) {
            out += line;
            out += '\n';
            line = std::string(word.substr(i, n));
        } else {
            line = std::move(candidate);
        }
        i += n;
    }
    return line;
}

// Runs of spaces shrink to one, and those at the start or end are dropped. A blank paragraph
// appends nothing, so it stays an empty line between the breaks that wrapText writes.
void wrapParagraph(std::string_view para, float width, float size, bool bold, const TextMeasure& measure,
                   std::string& out) {
    std::string line;
    size_t i = 0;
    while (i < para.size()) {
        while (i < para.size() && para[i] == ' ') ++i;
        if (i >= para.size()) break;
        size_t end = para.find(' ', i);
        if (end == std::string_view::npos) end = para.size();
        const std::string_view word = para.substr(i, end - i);
        i = end;
        const std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (measure(candidate, size, bold).x <= width) {
            line = candidate;
            continue;
        }
        if (!line.empty()) {
            out += line;
            out += '\n';
        }
        // The last piece of a split word stays open for the next word: at 4 characters a line,
        // "abcdefghij k" becomes "abcd", "efgh", "ij k".
        line = measure(word, size, bold).x <= width ? std::string(word)
                                                    : splitLongWord(word, width, size, bold, measure, out);
    }
    out += line;
}

bool fits(Vec2 size, Vec2 box) {
    // Measurements are rounded to raster pixels; a hair over is still a fit.
    constexpr float kSlack = 0.01f;
    return size.x <= box.x + kSlack && size.y <= box.y + kSlack;
}

TextFit layoutAt(std::string_view text, float size, const TextStyle& s, Vec2 box, const TextMeasure& measure) {
    TextFit f;
    f.fontSize = size;
    f.text = s.overflow == TextOverflow::Wrap ? wrapText(text, box.x, size, s.bold, measure) : std::string(text);
    f.size = measure(f.text, size, s.bold);
    return f;
}

}  // namespace

std::string wrapText(std::string_view text, float width, float size, bool bold, const TextMeasure& measure) {
    std::string out;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        wrapParagraph(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), width,
                      size, bold, measure, out);
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

TextFit fitText(std::string_view text, const TextStyle& s, Vec2 box, const TextMeasure& measure) {
    if (!s.autoFit) {
        if (!(s.fontSize > 0))
            throw std::invalid_argument("text font size must be positive, got " + std::to_string(s.fontSize));
        return layoutAt(text, s.fontSize, s, box, measure);
    }
    // Written as negations so that NaN limits are rejected too.
    if (!(s.minSize > 0) || !(s.maxSize >= s.minSize))
        throw std::invalid_argument("text best-fit limits must satisfy 0 < min <= max, got " +
                                    std::to_string(s.minSize) + " .. " + std::to_string(s.maxSize));
    // Bigger text never takes less room, so the largest size that fits can be bisected.
    int lo = int(std::ceil(s.minSize)), hi = int(std::floor(s.maxSize));
    // No whole size lies between the limits, as with 10.2 .. 10.8, where lo is 11 and hi is 10.
    if (hi < lo) return layoutAt(text, s.minSize, s, box, measure);
    TextFit best = layoutAt(text, float(lo), s, box, measure);
    if (!fits(best.size, box)) return best;
    while (lo < hi) {
        // best is the layout at lo and is known to fit. Rounding mid up keeps the search moving:
        // with lo 47 and hi 48, rounding down would try 47 for ever.
        const int mid = lo + (hi - lo + 1) / 2;
        TextFit candidate = layoutAt(text, float(mid), s, box, measure);
        if (fits(candidate.size, box)) {
            best = std::move(candidate);
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

}  // namespace fo
