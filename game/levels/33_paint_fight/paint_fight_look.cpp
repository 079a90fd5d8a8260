#include "game/levels/33_paint_fight/paint_fight_look.hpp"

#include <vector>

#include "engine/paint/decal_shape.hpp"
#include "game/kit/scene_pieces.hpp"

namespace fo::game::paint_look {

namespace {

constexpr float kRollerWidth = 1.0f, kRollerDepth = 0.4f;

void badge(GameObject& picture, Color face, int order) {
    disc(picture, {0.04f, -0.05f}, 0.52f, kShadow, order);
    disc(picture, {}, 0.5f, Colors::white, order + 1);
    disc(picture, {}, 0.42f, face, order + 2);
}

// The splat's outline, shrunk to `scale` about `at`.
std::vector<Vec2> splatOutline(const DecalShape& s, Vec2 at, float scale) {
    std::vector<Vec2> points;
    for (const Vec2& p : s.outline) points.push_back(at + p * scale);
    return points;
}

}  // namespace

void addRoller(GameObject& base, Color paint, Color deep, Color light, int order) {
    const float half = kRollerWidth / 2;
    // The frame: a bent wire from the right cap round to the grip behind the roller.
    bar(base, {half + 0.05f, 0}, {half + 0.05f, -0.3f}, 0.07f, kFrame, order);
    bar(base, {half + 0.05f, -0.3f}, {0, -0.42f}, 0.07f, kFrame, order);
    bar(base, {0, -0.42f}, {0, -0.56f}, 0.07f, kFrame, order);
    roundedBox(base, {0, -0.7f}, {0.17f, 0.3f}, 0.08f, kGrip, order + 1);
    roundedBox(base, {0, -0.64f}, {0.07f, 0.1f}, 0.03f, Colors::white.withAlpha(0.5f), order + 2);
    // The roller: a soft shadow, a white rim so it shows on its own paint, its deep edge,
    // the soaked face and a highlight.
    roundedBox(base, {}, {kRollerWidth + 0.22f, kRollerDepth + 0.22f}, 0.2f, kShadow, order);
    roundedBox(base, {}, {kRollerWidth + 0.1f, kRollerDepth + 0.1f}, 0.14f, Colors::white, order + 1);
    roundedBox(base, {}, {kRollerWidth, kRollerDepth}, 0.1f, deep, order + 2);
    roundedBox(base, {0, 0.02f}, {kRollerWidth - 0.06f, kRollerDepth - 0.1f}, 0.08f, paint, order + 3);
    roundedBox(base, {0, 0.11f}, {kRollerWidth - 0.2f, 0.05f}, 0.025f, light.withAlpha(0.8f), order + 5);
    for (float side : {-1.0f, 1.0f})
        roundedBox(base, {side * (half + 0.03f), 0}, {0.08f, kRollerDepth - 0.04f}, 0.03f, kFrame, order + 6);
}

void addStripe(GameObject& stripe, Color deep, int order) {
    bar(stripe, {-0.4f, 0}, {0.4f, 0}, 0.045f, deep.withAlpha(0.55f), order);
}

void addSpeedTrail(GameObject& trail, int order) {
    for (float x : {-0.34f, 0.0f, 0.34f}) {
        const float length = x == 0 ? 0.75f : 0.55f;
        bar(trail, {x, -0.3f}, {x, -0.3f - length}, 0.07f, Colors::white.withAlpha(0.75f), order);
    }
}

void addSizeBadge(GameObject& picture, int order) {
    badge(picture, kSizeColor, order);
    // Four arrows pointing out of the middle: it grows.
    for (Vec2 d : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        const Vec2 unit = d * 0.7071f;
        const Vec2 across{-unit.y * 0.1f, unit.x * 0.1f};
        bar(picture, unit * 0.06f, unit * 0.2f, 0.07f, Colors::white, order + 3);
        polygon(picture, {unit * 0.31f, unit * 0.17f + across, unit * 0.17f - across}, Colors::white, order + 3);
    }
}

void addSpeedBadge(GameObject& picture, int order) {
    badge(picture, kSpeedColor, order);
    polygon(picture,
            {{0.07f, 0.31f}, {-0.17f, -0.03f}, {-0.01f, -0.03f}, {-0.08f, -0.31f}, {0.17f, 0.05f}, {0.01f, 0.05f}},
            Colors::white, order + 3);
}

void addSplashBadge(GameObject& picture, int order) {
    badge(picture, kSplashColor, order);
    const DecalShape s = DecalShape::splat(8, 3);
    polygon(picture, splatOutline(s, {0, 0}, 0.24f), Colors::white, order + 3);
    for (const DecalShape::Drop& d : s.drops) disc(picture, d.centre * 0.24f, d.radius * 0.3f, Colors::white, order + 3);
}

SpriteRecipe paintFightPicture() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.3f, kFloor});
    // Red's paint from the bottom left, blue's from the top right, a splat where they meet.
    r.add(SpriteLine{{-0.75f, -0.55f}, {0.15f, -0.2f}, 0.5f, style::kRed});
    r.add(SpriteLine{{0.7f, 0.6f}, {-0.1f, 0.25f}, 0.5f, style::kBlue});
    const DecalShape s = DecalShape::splat(8, 3);
    r.add(SpritePolygon{splatOutline(s, {0.45f, -0.5f}, 0.3f), style::kRed});
    // A roller on red's paint.
    r.add(SpriteRoundedRect{Rect{-0.05f, -0.42f, 0.6f, 0.3f}, 0.08f, Colors::white});
    r.add(SpriteRoundedRect{Rect{0.0f, -0.38f, 0.5f, 0.22f}, 0.06f, style::kRedDeep});
    r.add(SpriteLine{{0.55f, -0.27f}, {0.62f, -0.05f}, 0.06f, kFrame});
    r.add(SpriteLine{{0.62f, -0.05f}, {0.7f, 0.15f}, 0.12f, kGrip});
    return r;
}

}  // namespace fo::game::paint_look
