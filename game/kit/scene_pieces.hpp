// The two calls every mini-game's scene builder makes most: a child object placed in its
// parent, and a shape drawn on it in a given order.
#pragma once

#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/scene.hpp"
#include "engine/graphics/renderer2d.hpp"

namespace fo::game {

inline GameObject& child(GameObject& parent, const std::string& name, Vec2 at = {}, float z = 0) {
    GameObject& g = parent.scene().createObject(name, &parent);
    g.transform().localPosition = {at, z};
    return g;
}

inline ShapeRenderer& shape(GameObject& g, ShapeRenderer::Shape kind, Color color, int order) {
    ShapeRenderer& r = g.addComponent<ShapeRenderer>();
    r.shape = kind;
    r.color = color;
    r.sortingOrder = order;
    return r;
}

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
