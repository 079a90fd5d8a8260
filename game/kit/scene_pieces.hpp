// The calls every mini-game's scene builder makes most: a child object placed in its
// parent, and the flat shapes drawn on it in a given order. Positions and sizes are in the
// object's own units; `at` is the shape's centre (or a bar's ends) within the object.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/scene.hpp"
#include "engine/graphics/renderer2d.hpp"

namespace fo::game {

GameObject& child(GameObject& parent, const std::string& name, Vec2 at = {}, float z = 0);

ShapeRenderer& shape(GameObject& g, ShapeRenderer::Shape kind, Color color, int order);

ShapeRenderer& disc(GameObject& g, Vec2 at, float radius, Color color, int order);
// Everything between the two radii.
ShapeRenderer& ring(GameObject& g, Vec2 at, float inner, float outer, Color color, int order);
ShapeRenderer& box(GameObject& g, Vec2 at, Vec2 size, Color color, int order);
// One shape, drawn in one piece by the engine: nothing of what lies below shows through
// it. A radius of 0 or less gives a plain box.
ShapeRenderer& roundedBox(GameObject& g, Vec2 at, Vec2 size, float radius, Color color, int order);
ShapeRenderer& polygon(GameObject& g, std::vector<Vec2> points, Color color, int order);
// A bar with round ends from a to b, at any angle.
ShapeRenderer& bar(GameObject& g, Vec2 a, Vec2 b, float width, Color color, int order);
// A round-ended bar from a to b on an object of its own, placed at a and turned to run
// along them, so scaling the object in x stretches the bar along its length.
GameObject& stroke(GameObject& parent, const std::string& name, Vec2 a, Vec2 b, float width, Color color,
                   int order);

// Bold text centred on the object.
TextRenderer& text(GameObject& g, const std::string& s, float size, Color color, int order);

}  // namespace fo::game

// --- Flat shapes on an object, each placed at an offset in it -------------------------------

namespace fo::game {

inline ShapeRenderer& disc(GameObject& g, Vec2 at, float radius, Color color, int order) {
    ShapeRenderer& r = shape(g, ShapeRenderer::Shape::Circle, color, order);
    r.offset = at;
    r.radius = radius;
    return r;
}

inline ShapeRenderer& box(GameObject& g, Vec2 at, Vec2 size, Color color, int order) {
    ShapeRenderer& r = shape(g, ShapeRenderer::Shape::Rect, color, order);
    r.offset = at;
    r.size = size;
    return r;
}

inline ShapeRenderer& ring(GameObject& g, Vec2 at, float radius, float innerRadius, Color color, int order) {
    ShapeRenderer& r = shape(g, ShapeRenderer::Shape::Ring, color, order);
    r.offset = at;
    r.radius = radius;
    r.innerRadius = innerRadius;
    return r;
}

// Rounded shapes are laid from overlapping flat pieces: where the pieces of a rounded rect
// merely meet, the software renderer of headless runs can leave a hairline.
inline void roundedBox(GameObject& g, Vec2 at, Vec2 size, float radius, Color color, int order) {
    box(g, at, {size.x, size.y - 2 * radius}, color, order);
    box(g, at, {size.x - 2 * radius, size.y}, color, order);
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            disc(g, at + Vec2{sx * (size.x / 2 - radius), sy * (size.y / 2 - radius)}, radius, color, order);
}

// A bar with round ends from a to b, both along x or both along y.
inline void bar(GameObject& g, Vec2 a, Vec2 b, float width, Color color, int order) {
    Vec2 d = b - a;
    Vec2 size = std::fabs(d.x) > std::fabs(d.y) ? Vec2{std::fabs(d.x), width} : Vec2{width, std::fabs(d.y)};
    box(g, (a + b) * 0.5f, size, color, order);
    disc(g, a, width / 2, color, order);
    disc(g, b, width / 2, color, order);
}

}  // namespace fo::game
