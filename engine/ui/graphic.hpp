// Base of everything a canvas draws: a colour, whether presses stop on it, and a tint the
// widgets own. Buttons tint their target graphic for pressed / disabled states; because
// the tint is separate, the game's own `color` is never overwritten by a widget.
#pragma once

#include "engine/core/component.hpp"
#include "engine/render/painter.hpp"

namespace fo {

class RectTransform;

// Graphics draw in their "draw frame": the object's local units mirrored in y, so that y
// runs down the object as it does in pixels. The painter's software rasteriser is tuned for
// maps that keep that orientation; through the mirroring canvas map (y up) rounded shapes
// showed one-pixel seams between their bands. Mirroring is its own inverse.
constexpr Vec2 mirrorY(Vec2 p) { return {p.x, -p.y}; }
constexpr Rect mirrorY(const Rect& r) { return {r.x, -(r.y + r.h), r.w, r.h}; }

class Graphic : public Component {
public:
    Color color = Colors::white;
    // Presses that land on a raycast target stop here (and go to the nearest widget above
    // it, if any); a panel with a raycast-target image swallows what lies under it.
    bool raycastTarget = true;

    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    Color drawColor() const { return color * tint_; }

    // Draws into `rect`, given in the draw frame (see mirrorY); the painter's transform
    // already maps the draw frame to output pixels.
    virtual void draw(Painter& painter, const Rect& rect) = 0;
    // Whether a local point (y up, not the draw frame) counts as on this graphic.
    virtual bool hitTest(const Rect& rect, Vec2 local) const { return rect.contains(local); }

    RectTransform* rectTransform() const;

private:
    Color tint_ = Colors::white;
};

}  // namespace fo
