/*
 * Draws the riders, pickups, hazards, warnings and scenery of a two-sided jetpack game from flat
 * shapes, plus one small picture of the whole scene. The drawing functions add shapes to the
 * object they are given, in its own coordinates, and keep no state, so calling one twice on an
 * object adds its shapes again. Details usually go on a separate marks order above the main
 * shapes. The picture is built apart, as a recipe in a square from -1 to 1, sharing only the
 * colours and the star outline, so a change to a rider's shapes must be repeated there by hand.
 */
#include "game/levels/21_space_kill/jetpack_drawing.hpp"

#include <cmath>
#include <vector>

#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"

namespace fo::game::jetpack {

namespace {

constexpr Color kSteel = Color::rgb(168, 176, 196);
constexpr Color kSteelDark = Color::rgb(84, 90, 112);
constexpr Color kVisor = Color::rgb(70, 200, 232);
// Shared by the riders' flames, the rocket's exhaust, the warning band and the small picture, so a
// new value recolours them all.
constexpr Color kFlameOuter = Color::rgb(255, 146, 40);
constexpr Color kFlameInner = Color::rgb(255, 232, 120);
constexpr Color kCoinEdge = Color::rgb(222, 150, 24);
constexpr Color kMineBody = Color::rgb(96, 44, 140);
constexpr Color kMineSpike = Color::rgb(178, 92, 230);
constexpr Color kMineEye = Color::rgb(255, 236, 120);
constexpr Color kBeam = Color::rgb(160, 255, 238);
constexpr Color kRocketBody = Color::rgb(226, 230, 238);
constexpr Color kRocketNose = Color::rgb(70, 76, 100);
constexpr Color kDeckSeam = Color::rgb(54, 58, 80);
constexpr Color kLamp = Color::rgb(255, 236, 170);

// Walks once round the centre from the +x direction, alternating outer and inner radius, so a star
// has twice as many corners as points: 8 points give 16 corners, 22.5 degrees apart. With zero
// points the loop never runs and the list is empty.
std::vector<Vec2> star(Vec2 at, float outer, float inner, int points) {
    std::vector<Vec2> out;
    for (int i = 0; i < points * 2; ++i) {
        const float a = float(i) * 3.14159265f / float(points);
        const float r = i % 2 ? inner : outer;
        out.push_back(at + Vec2{r * std::cos(a), r * std::sin(a)});
    }
    return out;
}

}  // namespace

// The rider faces +x, with the pack behind it at negative x. Suit colour is not the only sign of
// the side: the headgear differs too, so the two outlines can be told apart.
void drawRider(GameObject& g, bool red) {
    const Color suit = red ? style::kRed : style::kBlue;
    const Color deep = red ? style::kRedDeep : style::kBlueDeep;
    // The jetpack on its back.
    roundedBox(g, {-0.2f, 0.0f}, {0.2f, 0.4f}, 0.06f, kSteel, kRiderOrder);
    // The nozzle's top is at -0.19 and the pack's bottom at -0.2, a small overlap that leaves no
    // gap between them.
    box(g, {-0.2f, -0.23f}, {0.13f, 0.08f}, kSteelDark, kRiderOrder);
    box(g, {-0.2f, 0.06f}, {0.2f, 0.05f}, kSteelDark, kRiderMarks);
    // Legs, body and arm.
    bar(g, {-0.02f, -0.2f}, {-0.07f, -0.33f}, 0.09f, deep, kRiderOrder);
    bar(g, {0.09f, -0.2f}, {0.14f, -0.32f}, 0.09f, deep, kRiderOrder);
    roundedBox(g, {0.03f, -0.06f}, {0.28f, 0.32f}, 0.08f, suit, kRiderOrder);
    box(g, {0.03f, -0.15f}, {0.28f, 0.05f}, deep, kRiderMarks);
    bar(g, {0.06f, -0.02f}, {0.22f, -0.09f}, 0.07f, deep, kRiderMarks);
    // Helmet and visor.
    disc(g, {0.05f, 0.17f}, 0.16f, Colors::white, kRiderMarks);
    roundedBox(g, {0.11f, 0.18f}, {0.16f, 0.11f}, 0.05f, kVisor, kRiderMarks);
    disc(g, {0.15f, 0.21f}, 0.02f, Colors::white.withAlpha(0.85f), kRiderMarks);
    if (red) {
        // Red wears a crest...
        polygon(g, {{-0.07f, 0.27f}, {0.05f, 0.36f}, {0.13f, 0.29f}}, suit, kRiderMarks);
    } else {
        // ...blue an antenna.
        bar(g, {0.0f, 0.3f}, {-0.06f, 0.43f}, 0.035f, kSteelDark, kRiderMarks);
        // The tip reaches about 0.485 above the origin, against 0.36 for red's crest, so blue's
        // picture is the taller one.
        disc(g, {-0.06f, 0.44f}, 0.045f, suit, kRiderMarks);
    }
}

// Both triangles hang from y = 0, so stretching the object vertically lengthens the flame
// downwards while its mouth stays put. They share one order, so the inner one is added second.
void drawFlame(GameObject& flame) {
    polygon(flame, {{-0.08f, 0}, {0.08f, 0}, {0, -0.4f}}, kFlameOuter, kFlameOrder);
    polygon(flame, {{-0.045f, 0}, {0.045f, 0}, {0, -0.24f}}, kFlameInner, kFlameOrder);
}

void drawCoin(GameObject& g) {
    disc(g, {}, kCoinRadius, kCoinEdge, kThingOrder);
    disc(g, {}, kCoinRadius * 0.8f, style::kGold, kThingOrder);
    ring(g, {}, kCoinRadius * 0.42f, kCoinRadius * 0.56f, kCoinEdge, kThingMarks);
    // The glint's place and size are fixed numbers, unlike the discs and ring, so it does not
    // follow a change of kCoinRadius.
    disc(g, {-0.05f, 0.06f}, 0.03f, Colors::white.withAlpha(0.8f), kThingMarks);
}

void drawMine(GameObject& g) {
    // Spikes stand 0.09 outside kMineRadius, and the valleys between them lie 0.02 inside it, just
    // beyond the body's edge at 0.03 inside.
    polygon(g, star({}, kMineRadius + 0.09f, kMineRadius - 0.02f, 8), kMineSpike, kThingOrder);
    disc(g, {}, kMineRadius - 0.03f, kMineBody, kThingOrder);
    disc(g, {}, 0.07f, kMineEye, kThingMarks);
}

// The beam lies along the object's own x axis, centred on the origin, so a slanted one needs the
// object turned. Length runs between the centres of the end caps, whose radius adds 0.12 at each
// end: length 2 spans -1.12 to 1.12.
void drawZapper(GameObject& g, float length) {
    const float h = length / 2;
    bar(g, {-h, 0}, {h, 0}, 0.2f, kBeam.withAlpha(0.35f), kThingOrder);
    bar(g, {-h, 0}, {h, 0}, 0.07f, kBeam, kThingOrder);
    for (float x : {-h, h}) {
        disc(g, {x, 0}, 0.12f, kSteelDark, kThingMarks);
        disc(g, {x, 0}, 0.06f, kBeam, kThingMarks);
    }
}

// Points along +x with the origin at the middle of the body, not of the whole picture: the nose
// reaches 0.5 and the exhaust -0.62.
void drawRocket(GameObject& g) {
    // Exhaust behind, fins, body, nose.
    polygon(g, {{-0.3f, 0.08f}, {-0.62f, 0}, {-0.3f, -0.08f}}, kFlameOuter, kRocketOrder);
    polygon(g, {{-0.3f, 0.04f}, {-0.48f, 0}, {-0.3f, -0.04f}}, kFlameInner, kRocketOrder);
    polygon(g, {{-0.3f, 0.1f}, {-0.38f, 0.2f}, {-0.14f, 0.1f}}, kRocketNose, kRocketOrder);
    polygon(g, {{-0.3f, -0.1f}, {-0.38f, -0.2f}, {-0.14f, -0.1f}}, kRocketNose, kRocketOrder);
    roundedBox(g, {0, 0}, {0.62f, 0.22f}, 0.1f, kRocketBody, kRocketOrder);
    // The nose starts at 0.28, inside the body's end at 0.31, and covers its rounded corners.
    polygon(g, {{0.28f, 0.11f}, {0.5f, 0}, {0.28f, -0.11f}}, kRocketNose, kRocketMarks);
    box(g, {-0.12f, 0}, {0.05f, 0.22f}, style::kGold, kRocketMarks);
    disc(g, {0.12f, 0.0f}, 0.05f, kVisor, kRocketMarks);
}

void drawWarningSign(GameObject& sign) {
    // The smaller ink disc on top leaves a gold rim 0.06 wide.
    disc(sign, {}, 0.27f, style::kGold, kWarningOrder);
    disc(sign, {}, 0.21f, style::kInk, kWarningOrder);
    text(sign, "!", 0.32f, style::kGold, kWarningMarks);
}

void drawWarningBand(GameObject& band) {
    // Centred at -3.2 and 6 long, the band runs from -6.2 to -0.2, wholly to the left of its
    // object's origin.
    box(band, {-3.2f, 0}, {6.0f, 0.28f}, kFlameOuter.withAlpha(0.2f), kWarningOrder);
}

void drawSceneryPiece(GameObject& g, int index, float floorY, float ceilingY, float wallThickness) {
    // floorY and ceilingY are the faces towards the lane; the slabs extend away from it, so their
    // middles lie half a thickness beyond.
    const float floorMid = floorY - wallThickness / 2, ceilingMid = ceilingY + wallThickness / 2;
    // Deck plates: a seam every 1.35 units, a bolt beside each, and a lamp in the ceiling.
    for (float x : {0.0f, 1.35f}) {
        box(g, {x, floorMid}, {0.05f, wallThickness}, kDeckSeam, kWallMarks);
        box(g, {x, ceilingMid}, {0.05f, wallThickness}, kDeckSeam, kWallMarks);
        // Only the floor seams get a bolt. With seams at 0 and 1.35, the spacing carries on across
        // pieces only if they stand 2.7 apart.
        disc(g, {x + 0.2f, floorMid}, 0.035f, kDeckSeam, kWallMarks);
    }
    roundedBox(g, {0.7f, ceilingY + 0.05f}, {0.42f, 0.07f}, 0.03f, kLamp, kWallMarks);
    // One thing far off, by the piece's place in the pattern.
    static constexpr Color kPlanets[] = {Color::rgb(92, 74, 150), Color::rgb(64, 110, 130), Color::rgb(140, 86, 70)};
    const float mid = (floorY + ceilingY) / 2;
    // The index must be zero or more. The kind repeats every 4 pieces and the planet's colour
    // every 12: pieces 0, 4 and 8 take the three colours in turn, and 12 starts again.
    switch (index % 4) {
        case 0: {
            const Color c = kPlanets[(index / 4) % 3];
            disc(g, {0.9f, mid + 0.7f}, 0.55f, c, kBackdropOrder);
            // Craters are darkened from the planet's own colour, so they suit whichever one was
            // picked.
            disc(g, {0.75f, mid + 0.85f}, 0.14f, Color::lerp(c, Colors::black, 0.35f), kBackdropMarks);
            disc(g, {1.15f, mid + 0.45f}, 0.09f, Color::lerp(c, Colors::black, 0.3f), kBackdropMarks);
            break;
        }
        case 1:
            ring(g, {0.6f, mid - 0.3f}, 0.42f, 0.52f, Color::rgb(52, 56, 84), kBackdropOrder);
            disc(g, {0.6f, mid - 0.3f}, 0.42f, Color::rgb(10, 12, 30), kBackdropOrder);
            disc(g, {0.5f, mid - 0.2f}, 0.03f, Colors::white.withAlpha(0.7f), kBackdropMarks);
            disc(g, {0.75f, mid - 0.45f}, 0.02f, Colors::white.withAlpha(0.6f), kBackdropMarks);
            break;
        case 2:
            // The pillar is as tall as the gap between floor and ceiling, and its struts are
            // anchored to those faces, so it fits a lane of another height.
            box(g, {0.4f, mid}, {0.14f, ceilingY - floorY}, Color::rgb(32, 36, 62), kBackdropOrder);
            bar(g, {0.4f, floorY + 0.4f}, {1.1f, floorY + 1.1f}, 0.06f, Color::rgb(32, 36, 62), kBackdropOrder);
            bar(g, {0.4f, ceilingY - 0.4f}, {1.1f, ceilingY - 1.1f}, 0.06f, Color::rgb(32, 36, 62), kBackdropOrder);
            break;
        default:
            disc(g, {1.0f, mid - 1.0f}, 0.22f, Color::rgb(92, 84, 80), kBackdropOrder);
            disc(g, {0.93f, mid - 0.95f}, 0.06f, Color::rgb(70, 64, 62), kBackdropMarks);
            disc(g, {1.45f, mid - 0.7f}, 0.12f, Color::rgb(84, 78, 76), kBackdropOrder);
            break;
    }
}

SpriteRecipe drawPicture() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.25f, Color::rgb(18, 20, 46)});
    // Two lanes: red's below, blue's above, each with its deck and ceiling.
    r.add(SpriteRect{Rect{-1, -0.06f, 2, 0.12f}, Color::rgb(60, 64, 90)});
    r.add(SpriteRect{Rect{-0.95f, -0.95f, 1.9f, 0.16f}, kSteelDark});
    r.add(SpriteRect{Rect{-0.95f, 0.79f, 1.9f, 0.16f}, kSteelDark});
    for (Vec2 s : {Vec2{-0.6f, -0.35f}, Vec2{0.7f, -0.6f}, Vec2{0.2f, 0.45f}, Vec2{-0.75f, 0.6f}, Vec2{0.8f, 0.3f}})
        r.add(SpriteCircle{s, 0.025f, Colors::white});
    // Coins coming at red's rider, a mine at blue's.
    for (float x : {0.05f, 0.3f, 0.55f}) {
        r.add(SpriteCircle{{x, -0.42f}, 0.1f, kCoinEdge});
        r.add(SpriteCircle{{x, -0.42f}, 0.075f, style::kGold});
    }
    r.add(SpritePolygon{star({-0.3f, 0.45f}, 0.17f, 0.1f, 8), kMineSpike});
    r.add(SpriteCircle{{-0.3f, 0.45f}, 0.1f, kMineBody});
    // Red's rider, flame below it.
    r.add(SpritePolygon{{{-0.68f, -0.5f}, {-0.56f, -0.5f}, {-0.62f, -0.8f}}, kFlameOuter});
    r.add(SpriteRoundedRect{Rect{-0.7f, -0.5f, 0.14f, 0.3f}, 0.04f, kSteel});
    r.add(SpriteRoundedRect{Rect{-0.58f, -0.48f, 0.22f, 0.26f}, 0.06f, style::kRed});
    r.add(SpriteCircle{{-0.47f, -0.14f}, 0.12f, Colors::white});
    r.add(SpriteRoundedRect{Rect{-0.47f, -0.19f, 0.12f, 0.09f}, 0.04f, kVisor});
    // Blue's, upside down at the top.
    r.add(SpritePolygon{{{0.68f, 0.5f}, {0.56f, 0.5f}, {0.62f, 0.8f}}, kFlameOuter});
    r.add(SpriteRoundedRect{Rect{0.56f, 0.2f, 0.14f, 0.3f}, 0.04f, kSteel});
    r.add(SpriteRoundedRect{Rect{0.36f, 0.22f, 0.22f, 0.26f}, 0.06f, style::kBlue});
    r.add(SpriteCircle{{0.47f, 0.14f}, 0.12f, Colors::white});
    r.add(SpriteRoundedRect{Rect{0.35f, 0.1f, 0.12f, 0.09f}, 0.04f, kVisor});
    return r;
}

}  // namespace fo::game::jetpack
