#include "game/front/panel_icons.hpp"

#include <cmath>

namespace fo::game {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kStroke = 0.15f;

Vec2 onCircle(float radius, float degrees) {
    const float a = degrees * kPi / 180;
    return {radius * std::cos(a), radius * std::sin(a)};
}

}  // namespace

SpriteRecipe exitIcon(Color ink, Color face) {
    SpriteRecipe r;
    // The doorway, the leaf swung open towards the viewer on its left hinge, and its knob.
    r.add(SpriteRoundedRect{Rect{-0.72f, -0.78f, 0.92f, 1.56f}, 0.08f, ink, 0.13f});
    r.add(SpritePolygon{{{-0.72f, -0.78f}, {-0.3f, -0.92f}, {-0.3f, 0.64f}, {-0.72f, 0.78f}}, ink});
    r.add(SpriteCircle{{-0.4f, -0.06f}, 0.07f, face});
    // The way out: an arrow from the doorway past the frame.
    r.add(SpriteLine{{-0.02f, 0}, {0.62f, 0}, kStroke, ink});
    r.add(SpritePolygon{{{0.95f, 0}, {0.56f, 0.33f}, {0.56f, -0.33f}}, ink});
    return r;
}

SpriteRecipe restartIcon(Color ink) {
    SpriteRecipe r;
    constexpr float radius = 0.6f;
    // Counter-clockwise from just above the gap on the right all the way round to just
    // below it, in short straight pieces with round joints.
    constexpr float from = 40, to = 320, step = 20;
    for (float a = from; a < to; a += step)
        r.add(SpriteLine{onCircle(radius, a), onCircle(radius, std::fmin(a + step, to)), kStroke + 0.02f, ink});
    // The head at the upper end points on clockwise, into the gap, towards the tail.
    const Vec2 at = onCircle(radius, from);
    const Vec2 along = onCircle(1, from - 90);
    const Vec2 out = onCircle(1, from);
    r.add(SpritePolygon{{at + along * 0.34f, at + out * 0.28f, at - out * 0.28f}, ink});
    return r;
}

}  // namespace fo::game
