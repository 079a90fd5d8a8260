// Base of everything a canvas draws: a colour, whether presses stop on it, and a tint the
// widgets own. Buttons tint their target graphic for pressed / disabled states; because
// the tint is separate, the game's own `color` is never overwritten by a widget.
#pragma once

#include "engine/core/component.hpp"
#include "engine/render/painter.hpp"

namespace fo {

class RectTransform;

class Graphic : public Component {
public:
    Color color = Colors::white;
    // Presses that land on a raycast target stop here (and go to the nearest widget above
    // it, if any); a panel with a raycast-target image swallows what lies under it.
    bool raycastTarget = true;

    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    Color drawColor() const { return color * tint_; }

    // Draws into `rect` (local units); the painter's transform already maps local units to
    // output pixels.
    virtual void draw(Painter& painter, const Rect& rect) = 0;
    // Whether a local point counts as on this graphic.
    virtual bool hitTest(const Rect& rect, Vec2 local) const { return rect.contains(local); }

    RectTransform* rectTransform() const;

private:
    Color tint_ = Colors::white;
};

}  // namespace fo
