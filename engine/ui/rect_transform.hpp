// Placement of a UI object inside its parent's rect, the way general-purpose engines do it:
// anchors are fractions of the parent rect, the pivot is a fraction of this rect, and
// anchoredPosition is the pivot's offset from the anchor point. Rotation and scale turn the
// object about its pivot and are this component's own fields: the object's Transform is
// not used by UI objects, so a UI object never mixes world metres into canvas units.
//
// Local units are reference units (before any scale) with y up, like canvas units; rotation
// is degrees counter-clockwise as seen on screen. The blue player's texts sit in a parent
// rotated by 180.
#pragma once

#include <optional>

#include "engine/core/component.hpp"
#include "engine/ui/ui_frame.hpp"

namespace fo {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    float rotation = 0;  // degrees, counter-clockwise on screen, about the pivot
    Vec2 scale{1, 1};

    // --- Setting up --------------------------------------------------------------------
    // Fills the parent, inset by the given margins (reference units).
    RectTransform& setStretch(float left, float bottom, float right, float top);
    RectTransform& setFill() { return setStretch(0, 0, 0, 0); }
    // Anchored and pivoted at the parent's centre, offset by `offset`.
    RectTransform& setCentered(Vec2 size, Vec2 offset = {});
    // Anchored at one point of the parent (e.g. {0.5, 1} for the top edge's middle).
    RectTransform& setAnchored(Vec2 anchor, Vec2 pivotFraction, Vec2 position, Vec2 size);
    // Changes the rect's size while keeping the current anchors (needs the parent's rect).
    RectTransform& setSize(Vec2 size);
    RectTransform& setWidth(float width);
    RectTransform& setHeight(float height);

    // --- Where it is -------------------------------------------------------------------
    // This object's frame given its parent's frame.
    UiFrame frameIn(const UiFrame& parent) const;
    // Walks up to the canvas. Outside any canvas the parent frame is an empty rect at the
    // origin and canvas units are taken as pixels.
    UiFrame frame() const;
    UiFrame parentFrame() const;
    Rect rect() const { return frame().rect; }
    // Local units -> output pixels, through the canvas.
    Affine2 localToScreen() const;
    Vec2 screenToLocal(Vec2 screen) const { return localToScreen().inverse().apply(screen); }
    bool containsScreenPoint(Vec2 screen) const { return rect().contains(screenToLocal(screen)); }
    // Axis-aligned bounds on screen in output pixels (a rotated rect's bounding box), and
    // the rect's centre there; replays press buttons at that centre. Layout is brought up
    // to date first.
    Rect screenRect() const;
    Vec2 screenCenter() const;

    Canvas* canvas() const;
    // The nearest RectTransform above this one, if any.
    RectTransform* parentRect() const;

    void inspect(Inspector& in) const override;
    std::string typeName() const override { return "RectTransform"; }
};

}  // namespace fo
