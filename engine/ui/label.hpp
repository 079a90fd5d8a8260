// A line or block of text in its rect: nine alignments, bold, wrapping or running over, and
// best fit between two sizes. Sizes are reference units, so text scales with the canvas.
// Layout (line breaks, best-fit size) is cached and redone only when the text, the style,
// the box or the on-screen scale changes; colour is not part of it, and the painter's text
// cache tints, so recolouring a label (a timer turning red) never re-rasterises it.
#pragma once

#include <string>

#include "engine/ui/graphic.hpp"
#include "engine/ui/text_layout.hpp"

namespace fo {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

class Label : public Graphic {
public:
    // Text rarely means to stop presses: it sits on buttons, whose image takes them.
    Label() { raycastTarget = false; }

    std::string text;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    TextOverflow overflow = TextOverflow::Wrap;

    float fontSize() const { return style_.fontSize; }
    // Throws std::invalid_argument unless positive.
    void setFontSize(float size);
    bool autoFit() const { return style_.autoFit; }
    float minFontSize() const { return style_.minSize; }
    float maxFontSize() const { return style_.maxSize; }
    // Best fit between the two sizes; throws std::invalid_argument unless 0 < min <= max.
    void setAutoFit(float minSize, float maxSize);
    void disableAutoFit() { style_.autoFit = false; }

    // The lines and size of the last draw (what the players saw).
    const TextFit& lastFit() const { return fit_; }
    // Lays the text out for `box` with a measuring function (the painter's, or a test's).
    const TextFit& layout(Vec2 box, float pixelScale, const TextMeasure& measure);

    void draw(Painter& painter, const Rect& rect) override;

    void inspect(Inspector& in) const override;
    std::string typeName() const override { return "Label"; }

private:
    struct Key {
        std::string text;
        TextStyle style;
        Vec2 box;
        float pixelScale = 0;
    };
    bool keyMatches(Vec2 box, float pixelScale) const;

    TextStyle style_;
    TextFit fit_;
    Key key_;
    bool hasFit_ = false;
};

// Where in a draw-frame rect (y down) the text is pinned, and how the painter aligns it there.
TextAlign textAlignOf(TextAnchor anchor);
Vec2 textAnchorPoint(const Rect& rect, TextAnchor anchor);

}  // namespace fo
