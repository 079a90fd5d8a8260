/*
 * Fits text into its rect and passes the result to the painter. draw() asks layout() for the fit,
 * which is measured again only when key_ no longer matches, and then applies the alignment, so
 * changing the anchor costs no new layout. The public `bold` and `overflow` override their
 * counterparts in style_, whose own values go unused.
 */
#include "engine/ui/label.hpp"

#include <stdexcept>

namespace fo {

void Label::setFontSize(float size) {
    // The negated test also rejects NaN.
    if (!(size > 0)) throw std::invalid_argument("Label::setFontSize: the size must be positive, got " + std::to_string(size));
    style_.fontSize = size;
}

void Label::setAutoFit(float minSize, float maxSize) {
    if (!(minSize > 0) || !(maxSize >= minSize))
        throw std::invalid_argument("Label::setAutoFit: needs 0 < min <= max, got " + std::to_string(minSize) + " .. " +
                                    std::to_string(maxSize));
    style_.autoFit = true;
    style_.minSize = minSize;
    style_.maxSize = maxSize;
}

bool Label::keyMatches(Vec2 box, float pixelScale) const {
    const TextStyle& a = key_.style;
    // A style field that affects the fit must be compared here, or changing it would keep the old
    // lines. hasFit_ stops the blank initial key from matching before the first layout.
    return hasFit_ && key_.text == text && a.fontSize == style_.fontSize && a.bold == bold &&
           a.overflow == overflow && a.autoFit == style_.autoFit && a.minSize == style_.minSize &&
           a.maxSize == style_.maxSize && key_.box == box && key_.pixelScale == pixelScale;
}

const TextFit& Label::layout(Vec2 box, float pixelScale, const TextMeasure& measure) {
    // The measuring function is not part of the key: another one with the same text, style, box
    // and scale gets the earlier fit.
    if (keyMatches(box, pixelScale)) return fit_;
    TextStyle s = style_;
    s.bold = bold;
    s.overflow = overflow;
    fit_ = fitText(text, s, box, measure);
    key_ = {text, s, box, pixelScale};
    hasFit_ = true;
    return fit_;
}

void Label::draw(Painter& painter, const Rect& rect) {
    const Color c = drawColor();
    // Returns before layout, so lastFit() keeps the previous result while the label is empty or
    // invisible.
    if (text.empty() || !(c.a > 0)) return;
    const TextFit& f = layout({rect.w, rect.h}, painter.transform().approxScale(),
                              [&painter](std::string_view t, float px, bool b) { return painter.measureText(t, px, b); });
    painter.text(f.text, f.fontSize, c, textAlignOf(alignment), textAnchorPoint(rect, alignment), bold);
}

TextAlign textAlignOf(TextAnchor a) {
    // Relies on the enum running row by row, three to a row: LowerLeft is 6, so 6 % 3 = 0 gives
    // left and 6 / 3 = 2 gives bottom.
    const int i = static_cast<int>(a);
    static constexpr HAlign h[3] = {HAlign::Left, HAlign::Center, HAlign::Right};
    static constexpr VAlign v[3] = {VAlign::Top, VAlign::Middle, VAlign::Bottom};
    return {h[i % 3], v[i / 3]};
}

Vec2 textAnchorPoint(const Rect& r, TextAnchor a) {
    const int i = static_cast<int>(a);
    // `r` is in the draw frame, y down: the upper row sits at the rect's minimum y.
    const float x = r.x + r.w * 0.5f * float(i % 3);
    // Row 0, 1 or 2 moves down by none, half or all of the height.
    const float y = r.y + r.h * 0.5f * float(i / 3);
    return {x, y};
}

void Label::inspect(Inspector& in) const {
    // shownFontSize comes from the last fit, so it can trail the other fields until the next
    // layout.
    in.field("text", text)
        .field("fontSize", style_.fontSize)
        .field("shownFontSize", fit_.fontSize)
        .field("color", color)
        .field("alignment", alignment)
        .field("bold", bold)
        .field("autoFit", style_.autoFit);
}

}  // namespace fo
