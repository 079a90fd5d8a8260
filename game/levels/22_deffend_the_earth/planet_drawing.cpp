/*
 * Turns a few radii, angles and fixed outlines into the shapes of the planet, arms, missiles and
 * buttons. Curves start as points on a circle from the two helpers at the top; the arm outline
 * made from them serves the drawn arm, its collider in the scene and the list picture, so a change
 * to it shows in all three. Each drawing function takes a base order and stacks its parts upward
 * from it.
 */
#include "game/levels/22_deffend_the_earth/planet_drawing.hpp"

#include <cmath>

#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"

namespace fo::game::planet_look {

namespace {

Vec2 polar(float radius, float degrees) {
    const float a = degrees * kDeg2Rad;
    return {radius * std::cos(a), radius * std::sin(a)};
}

// Gives steps + 1 points with both ends included; steps must be above zero, as it divides. When
// `from` is the larger angle the points run clockwise.
std::vector<Vec2> arcPoints(float radius, float from, float to, int steps) {
    std::vector<Vec2> out;
    for (int i = 0; i <= steps; ++i) out.push_back(polar(radius, from + (to - from) * float(i) / float(steps)));
    return out;
}

const std::vector<Vec2> kContinentA = {{-0.7f, 0.5f}, {-0.2f, 0.85f}, {0.15f, 0.55f}, {-0.1f, 0.1f}, {-0.55f, 0.05f}};
const std::vector<Vec2> kContinentB = {{0.25f, -0.1f}, {0.85f, 0.05f}, {0.75f, -0.55f}, {0.3f, -0.75f}};
const std::vector<Vec2> kContinentC = {{-0.85f, -0.35f}, {-0.45f, -0.3f}, {-0.35f, -0.7f}, {-0.7f, -0.65f}};

}  // namespace

// Goes along the outer edge one way and back along the inner one, so the outline closes without
// crossing itself. A sweep of 50 runs from 65 to 115 degrees and back, 14 points in all.
std::vector<Vec2> arcBand(float inner, float outer, float sweep) {
    constexpr int kSteps = 6;
    std::vector<Vec2> out = arcPoints(outer, 90 - sweep / 2, 90 + sweep / 2, kSteps);
    std::vector<Vec2> in = arcPoints(inner, 90 + sweep / 2, 90 - sweep / 2, kSteps);
    out.insert(out.end(), in.begin(), in.end());
    return out;
}

void addLand(GameObject& g, int order) {
    for (const auto& c : {kContinentA, kContinentB, kContinentC}) polygon(g, c, kLand, order);
    disc(g, {-0.35f, 0.35f}, 0.18f, Colors::white.withAlpha(0.25f), order + 1);
}

void addScorchedLand(GameObject& g, int which, int order) {
    for (const auto& c : {kContinentA, kContinentB, kContinentC}) polygon(g, c, kScorched, order);
    const Vec2 craters[2][3] = {{{0.4f, 0.45f}, {-0.5f, -0.2f}, {0.1f, -0.6f}}, {{-0.3f, 0.6f}, {0.6f, -0.3f}, {-0.1f, 0}}};
    // The remainder keeps the index inside the two sets for any `which` from zero up.
    for (Vec2 at : craters[which % 2]) {
        disc(g, at, 0.2f, Color::rgb(60, 36, 30), order + 1);
        disc(g, at, 0.11f, kBlastColor, order + 2);
    }
}

void addMissile(GameObject& g, int order) {
    // The nose points at the planet, the flame trails outward.
    polygon(g, {{-0.1f, 0.3f}, {0, 0.6f}, {0.1f, 0.3f}}, kBlastColor, order);
    roundedBox(g, {0, 0.05f}, {0.2f, 0.5f}, 0.08f, Color::rgb(210, 214, 226), order + 1);
    polygon(g, {{-0.1f, -0.2f}, {0, -0.36f}, {0.1f, -0.2f}}, style::kRed, order + 2);
    polygon(g, {{-0.1f, 0.25f}, {-0.2f, 0.36f}, {-0.1f, 0.12f}}, Color::rgb(120, 124, 140), order + 2);
    polygon(g, {{0.1f, 0.25f}, {0.2f, 0.36f}, {0.1f, 0.12f}}, Color::rgb(120, 124, 140), order + 2);
}

void addArm(GameObject& g, Color face, Color edge, int order) {
    polygon(g, arcBand(kArmOrbit - kArmHalfWidth, kArmOrbit + kArmHalfWidth, kArmArc), face, order);
    // The lighter rim covers the outer part of the band, radii 2.354 to 2.48, and is 4 degrees
    // narrower, so 2 degrees of the face show at each end.
    polygon(g, arcBand(kArmOrbit + kArmHalfWidth * 0.3f, kArmOrbit + kArmHalfWidth, kArmArc - 4), edge, order + 1);
}

void addTurnButton(GameObject& g, bool ccw, float radius, Color face, Color deep, int order) {
    disc(g, {0, -0.06f}, radius, deep, order);
    disc(g, {}, radius, Colors::white, order + 1);
    disc(g, {}, radius * 0.86f, face, order + 2);
    // Three quarters of a circle with an arrow head at its end.
    const float r = radius * 0.46f;
    // Both arrows sweep 260 degrees and mirror each other across the vertical axis: -60 up to 200,
    // or 240 down to -20.
    const float from = ccw ? -60.0f : 240.0f, to = ccw ? 200.0f : -20.0f;
    std::vector<Vec2> path = arcPoints(r, from, to, 10);
    for (size_t i = 1; i < path.size(); ++i) bar(g, path[i - 1], path[i], radius * 0.14f, Colors::white, order + 3);
    const Vec2 tip = polar(r, to);
    // A quarter turn from the end's radius is the direction of travel there, so the head points
    // onward along the circle: 290 degrees for counter-clockwise, -110 for clockwise.
    const float along = to + (ccw ? 90.0f : -90.0f);
    const Vec2 ahead = polar(radius * 0.24f, along), out = polar(radius * 0.2f, to);
    polygon(g, {tip + ahead, tip + out, tip - out}, Colors::white, order + 3);
}

SpriteRecipe planetPicture() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.25f, kSpaceColor});
    for (Vec2 s : {Vec2{-0.7f, 0.75f}, Vec2{0.65f, -0.7f}, Vec2{0.8f, 0.3f}, Vec2{-0.8f, -0.4f}})
        r.add(SpriteCircle{s, 0.04f, kStarColor});
    r.add(SpriteCircle{{0, 0}, 0.42f, kOcean});
    r.add(SpritePolygon{{{-0.25f, 0.2f}, {0, 0.35f}, {0.08f, 0.1f}, {-0.15f, -0.05f}}, kLand});
    r.add(SpritePolygon{{{0.1f, -0.1f}, {0.32f, -0.02f}, {0.25f, -0.28f}}, kLand});
    // Shrinks the arms' orbit of 2.3 to 0.68 in a picture that spans -1 to 1. The band, half as
    // thick again to read at a small size, then covers about 0.60 to 0.76.
    const float s = 0.68f / kArmOrbit;
    std::vector<Vec2> band = arcBand(kArmOrbit - kArmHalfWidth * 1.5f, kArmOrbit + kArmHalfWidth * 1.5f, kArmArc);
    std::vector<Vec2> top, bottom;
    for (Vec2 p : band) {
        top.push_back(p * s);
        // The negative scale is a half turn about the centre, which gives red's arm from blue's
        // points.
        bottom.push_back(p * -s);
    }
    r.add(SpritePolygon{top, style::kBlue});
    r.add(SpritePolygon{bottom, style::kRed});
    // A missile coming in from the upper right, and one breaking on red's arm.
    r.add(SpriteLine{{0.55f, 0.55f}, {0.8f, 0.8f}, 0.09f, Color::rgb(210, 214, 226)});
    r.add(SpriteCircle{{0.52f, 0.52f}, 0.06f, kBlastColor});
    r.add(SpriteCircle{{0.1f, -0.8f}, 0.12f, kBlastColor});
    return r;
}

}  // namespace fo::game::planet_look
