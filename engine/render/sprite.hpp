// Sprites are recipes, not images: a short list of shapes in the sprite's own units, drawn
// through a placement transform with a tint. A puck, a paddle or a button is one of these.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/painter.hpp"

namespace fo {

struct SpriteCircle {
    Vec2 center;
    float radius;
    Color color;
};
struct SpriteRing {
    Vec2 center;
    float rInner, rOuter;
    Color color;
};
struct SpriteRect {
    Rect rect;
    Color color;
};
// Filled when strokeWidth is 0, otherwise an outline of that width.
struct SpriteRoundedRect {
    Rect rect;
    float radius;
    Color color;
    float strokeWidth = 0;
};
struct SpritePolygon {
    std::vector<Vec2> points;
    Color color;
};
struct SpriteLine {
    Vec2 a, b;
    float width;
    Color color;
    LineCap cap = LineCap::Round;
};
struct SpriteText {
    std::string text;
    float fontPx;
    Color color;
    TextAlign align = TextAlign::centered();
    Vec2 anchor{};
    bool bold = false;
};

using SpriteShape =
    std::variant<SpriteCircle, SpriteRing, SpriteRect, SpriteRoundedRect, SpritePolygon, SpriteLine, SpriteText>;

struct SpriteRecipe {
    std::vector<SpriteShape> shapes;  // drawn in order, later ones on top

    SpriteRecipe& add(SpriteShape shape) {
        shapes.push_back(std::move(shape));
        return *this;
    }

    // Common single-shape sprites, centred on the origin.
    static SpriteRecipe circle(float radius, Color color);
    static SpriteRecipe box(Vec2 size, Color color);
    static SpriteRecipe roundedBox(Vec2 size, float radius, Color color);
    static SpriteRecipe ring(float rInner, float rOuter, Color color);

    // Bounds of the shapes, in sprite units. Text needs the font to be measured, so this
    // overload leaves text out; the other measures it through the painter.
    Rect geometryBounds() const;
    Rect bounds(Painter& painter) const;
};

// Draws `recipe` placed by `placement` (sprite units -> the painter's current local units).
// Each shape's colour is multiplied by `tint`. Flips mirror the layout about the sprite's
// own axes; text moves with the layout but stays readable.
void drawSprite(Painter& painter, const SpriteRecipe& recipe, const Affine2& placement, Color tint = Colors::white,
                bool flipX = false, bool flipY = false);

}  // namespace fo
