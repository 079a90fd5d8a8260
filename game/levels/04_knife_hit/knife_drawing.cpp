/*
 * Draws the knife and the log in two forms from the same colours: as shapes with order numbers on
 * game objects for the table, and as shapes added to a sprite recipe for the picture. The blade
 * outlines serve both knife forms, while guard, handle and log are written out separately in each,
 * so a change of proportions has to be made in both.
 */
#include "game/levels/04_knife_hit/knife_drawing.hpp"

#include <cmath>
#include <vector>

#include "engine/core/math.hpp"
#include "game/kit/scene_pieces.hpp"

namespace fo::game {

namespace {

constexpr Color kSteel = Color::rgb(214, 220, 230);
constexpr Color kSteelShade = Color::rgb(150, 160, 176);
constexpr Color kGuard = Color::rgb(70, 72, 84);
constexpr Color kBark = Color::rgb(92, 56, 30);
constexpr Color kWood = Color::rgb(214, 162, 98);
constexpr Color kWoodRing = Color::rgb(180, 124, 66);
constexpr Color kWoodHeart = Color::rgb(150, 96, 48);
constexpr Color kBarkNotch = Color::rgb(60, 34, 16);

// The blade from the guard (y = 0) to the point (y = 0.5): a straight back and a curved edge.
std::vector<Vec2> bladeOutline() {
    return {{-0.1f, 0.0f}, {0.1f, 0.0f}, {0.1f, 0.26f}, {0.06f, 0.38f}, {-0.01f, 0.5f}, {-0.1f, 0.34f}};
}
// The points (0.1, 0.26) and (0.06, 0.38) are the outline's own; move them in both lists or the
// shade leaves the blade's edge.
std::vector<Vec2> bladeShade() { return {{0.02f, 0.02f}, {0.1f, 0.02f}, {0.1f, 0.26f}, {0.06f, 0.38f}, {0.0f, 0.47f}}; }

}  // namespace

void buildKnifeDrawing(GameObject& knife, Color handle, int order) {
    polygon(child(knife, "Blade"), bladeOutline(), kSteel, order);
    polygon(child(knife, "Edge"), bladeShade(), kSteelShade, order);
    roundedBox(child(knife, "Guard", {0, -0.02f}), {}, {0.26f, 0.07f}, 0.03f, kGuard, order + 1);
    // Middle -0.27 and height 0.44 put the handle from y = -0.49 to -0.05: under the guard, with
    // the pommel capping its lower end.
    roundedBox(child(knife, "Handle", {0, -0.27f}), {}, {0.15f, 0.44f}, 0.06f, handle, order + 1);
    for (float y : {-0.16f, -0.27f, -0.38f}) box(child(knife, "Rivet", {0, y}), {}, {0.15f, 0.025f}, kGuard, order + 1);
    disc(child(knife, "Pommel", {0, -0.49f}), {}, 0.06f, kGuard, order + 1);
}

void buildLogDrawing(GameObject& log, float radius, int order) {
    disc(log, {}, radius, kBark, order);
    disc(log, {}, radius * 0.88f, kWood, order + 1);
    // The rings scale with the log but their line stays 0.025 wide: at radius 2 the outer one runs
    // from 1.335 to 1.36.
    for (float r : {0.68f, 0.46f, 0.24f}) ring(log, {}, radius * r - 0.025f, radius * r, kWoodRing, order + 2);
    disc(log, {}, radius * 0.07f, kWoodHeart, order + 2);
    // Cracks from the heart and notches in the bark, so its turning shows.
    bar(log, {0.05f, 0.1f}, {radius * 0.32f, radius * 0.55f}, 0.04f, kWoodHeart, order + 3);
    bar(log, {-0.08f, -0.04f}, {-radius * 0.6f, -radius * 0.2f}, 0.035f, kWoodHeart, order + 3);
    for (int i = 0; i < 10; ++i) {
        const float a = (i * 36.0f + 10.0f) * kDeg2Rad;
        const Vec2 dir{std::cos(a), std::sin(a)};
        // From 0.9 to 0.985 of the radius, so a notch stays within the bark left bare outside the
        // wood's 0.88.
        bar(log, dir * (radius * 0.9f), dir * (radius * 0.985f), 0.05f, kBarkNotch, order + 3);
    }
}

void addKnifeToPicture(SpriteRecipe& r, Vec2 at, float degrees, float scale, Color handle) {
    const Affine2 m = Affine2::trs(at, degrees, {scale, scale});
    // Takes the points by value, so the shared outlines' local coordinates are turned into picture
    // coordinates on a copy.
    auto place = [&](std::vector<Vec2> pts) {
        for (Vec2& p : pts) p = m.apply(p);
        return pts;
    };
    r.add(SpritePolygon{place(bladeOutline()), kSteel});
    r.add(SpritePolygon{place(bladeShade()), kSteelShade});
    r.add(SpritePolygon{place({{-0.13f, -0.055f}, {0.13f, -0.055f}, {0.13f, 0.015f}, {-0.13f, 0.015f}}), kGuard});
    r.add(SpritePolygon{place({{-0.075f, -0.5f}, {0.075f, -0.5f}, {0.075f, -0.05f}, {-0.075f, -0.05f}}), handle});
}

void addLogToPicture(SpriteRecipe& r, Vec2 at, float radius) {
    r.add(SpriteCircle{at, radius, kBark});
    r.add(SpriteCircle{at, radius * 0.88f, kWood});
    for (float k : {0.66f, 0.4f}) r.add(SpriteRing{at, radius * k - 0.03f, radius * k, kWoodRing});
    r.add(SpriteCircle{at, radius * 0.1f, kWoodHeart});
}

}  // namespace fo::game
