// A filled shape in its rect: a plain or rounded rect, an ellipse (a circle in a square
// rect), a ring, or a sprite recipe. Panels, button faces, timers and progress bars are
// images; the partial fills cut the shape rather than squashing it.
#pragma once

#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/shape_fill.hpp"

namespace fo {

enum class ImageShape { Rect, RoundedRect, Ellipse, Ring, Sprite };

class Image : public Graphic {
public:
    ImageShape shape = ImageShape::Rect;
    float cornerRadius = 24;   // RoundedRect, local units (limited to half the short side)
    float ringThickness = 16;  // Ring: the band's width, inwards from the rect's edge
    // Sprite: drawn centred and scaled to fit the rect (keeping its proportions), tinted
    // by the draw colour. Sprites always draw whole; fills apply to the other shapes.
    SpriteRecipe sprite;

    FillMethod fillMethod() const { return fillMethod_; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    bool fillClockwise() const { return fillClockwise_; }
    // Throws std::invalid_argument for an origin the method cannot start from (a horizontal
    // fill from the top).
    void setFill(FillMethod method, FillOrigin origin, bool clockwise = true);
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; NaN throws std::invalid_argument.
    void setFillAmount(float amount);

    void draw(Painter& painter, const Rect& rect) override;
    // Ellipses and rings take presses inside the ellipse only, so a round button's corners
    // do not steal presses from its neighbours.
    bool hitTest(const Rect& rect, Vec2 local) const override;

    void inspect(Inspector& in) const override;
    std::string typeName() const override { return "Image"; }

private:
    void drawPartial(Painter& painter, const Rect& rect, Color c);

    FillMethod fillMethod_ = FillMethod::None;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
    std::vector<Vec2> triangles_;  // reused between frames
};

}  // namespace fo
