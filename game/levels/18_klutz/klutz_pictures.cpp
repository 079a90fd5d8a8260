/*
 * Builds every picture from flat shapes (boxes, rounded boxes, discs, bars, polygons), stacked by
 * a layer from the header plus a small offset. Nothing is kept between calls: a picture depends on
 * its arguments and the constants here alone. The runner's standing and striding pictures share
 * torso and head, while the fallen one is drawn afresh because it shows the front. Shapes on the
 * same layer are told apart only by the order of their calls, so a rim comes before the face that
 * covers it. The icon goes another way and returns a recipe drawn between -1 and 1.
 */
#include "game/levels/18_klutz/klutz_pictures.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"

namespace fo::game::klutz_pictures {

namespace {

constexpr Color kSand = Color::rgb(234, 208, 156);
constexpr Color kSandEdge = Color::rgb(206, 172, 116);
// A fourth number is the opacity out of 255: 120 is about 47 percent, so the sand shows through
// the distance lines. The shadow (60) and the beam (44) are fainter still.
constexpr Color kMark = Color::rgb(255, 255, 255, 120);
constexpr Color kSkin = Color::rgb(240, 196, 160);
constexpr Color kHair = Color::rgb(60, 44, 36);
constexpr Color kShadow = Color::rgb(40, 30, 20, 60);
constexpr Color kWood = Color::rgb(184, 124, 66);
constexpr Color kWoodDark = Color::rgb(128, 80, 40);
constexpr Color kWoodLight = Color::rgb(214, 160, 98);
constexpr Color kMetal = Color::rgb(152, 162, 180);
constexpr Color kMetalDark = Color::rgb(74, 82, 98);
constexpr Color kMetalLight = Color::rgb(198, 206, 220);
constexpr Color kEye = Color::rgb(255, 64, 52);
constexpr Color kBeamColor = Color::rgb(255, 60, 50, 44);
constexpr Color kGreenLamp = Color::rgb(70, 230, 110);
constexpr Color kRedLamp = Color::rgb(255, 70, 56);
constexpr Color kSocket = Color::rgb(52, 56, 70);

Color side(bool red) { return red ? style::kRed : style::kBlue; }
Color deep(bool red) { return red ? style::kRedDeep : style::kBlueDeep; }

// The back and shoulders with the side's bib, the head on top.
void torso(GameObject& g, bool red) {
    roundedBox(g, {0, -0.06f}, {0.74f, 0.5f}, 0.22f, side(red), kRunner);
    // The bib lies one layer under the head, which overlaps it: on a standing runner the hair
    // reaches down to y -0.17 and hides the bib's top edge at -0.115. A head placed lower would
    // hide the shape that tells the sides apart.
    if (red) disc(g, {0, -0.2f}, 0.085f, Colors::white, kRunner + 1);
    else box(g, {0, -0.2f}, {0.15f, 0.15f}, Colors::white, kRunner + 1);
}

// Two discs seen from above, with the hair over the skin but set back by 0.06. The skin reaches
// 0.24 above `at` and the hair only 0.17, which leaves a thin crescent of face at the front and
// shows which way the runner looks.
void head(GameObject& g, Vec2 at) {
    disc(g, at + Vec2{0, 0.05f}, 0.19f, kSkin, kRunner + 2);
    disc(g, at + Vec2{0, -0.01f}, 0.18f, kHair, kRunner + 3);
}

}  // namespace

void standing(GameObject& g, bool red) {
    disc(g, {0.04f, -0.05f}, kRunnerRadius, kShadow, kRunnerShadow);
    // Here and below, s is -1 for the left and 1 for the right, so paired parts are written once
    // and stay mirrored.
    for (float s : {-1.0f, 1.0f}) {
        disc(g, {s * 0.38f, -0.04f}, 0.1f, deep(red), kRunner);
        disc(g, {s * 0.4f, -0.12f}, 0.07f, kSkin, kRunner + 1);
    }
    torso(g, red);
    head(g, {0, 0.02f});
}

void stride(GameObject& g, bool red, bool leftFoot) {
    disc(g, {0.04f, -0.05f}, kRunnerRadius, kShadow, kRunnerShadow);
    // With leftFoot, s is -1: the left foot goes forward to x -0.14 and the right arm to x 0.37,
    // while the right foot and left arm trail. Without it every x changes sign, so the two strides
    // are mirror images apart from the bib and shadow, which stay put.
    const float s = leftFoot ? -1.0f : 1.0f;
    // The foot forward on one side, the arm forward on the other.
    roundedBox(g, {s * 0.14f, 0.3f}, {0.14f, 0.22f}, 0.07f, kMetalDark, kRunner - 1);
    roundedBox(g, {-s * 0.14f, -0.34f}, {0.14f, 0.2f}, 0.07f, kMetalDark, kRunner - 1);
    disc(g, {-s * 0.37f, 0.14f}, 0.1f, deep(red), kRunner);
    disc(g, {-s * 0.38f, 0.24f}, 0.07f, kSkin, kRunner + 1);
    disc(g, {s * 0.37f, -0.2f}, 0.1f, deep(red), kRunner);
    disc(g, {s * 0.38f, -0.3f}, 0.07f, kSkin, kRunner + 1);
    torso(g, red);
    head(g, {0, 0.06f});
}

void knockedDown(GameObject& g, bool red) {
    // Flat on its back across the track, arms and legs out, a star where the shot struck.
    disc(g, {0.05f, -0.06f}, 0.46f, kShadow, kRunnerShadow);
    // The runner's parts go on a child so that one turn lays them all down together. The shadow
    // and the star are drawn on g itself and keep their place whatever the turn.
    GameObject& body = child(g, "Body");
    body.transform().setLocalRotationZ(-70);
    for (float s : {-1.0f, 1.0f}) {
        bar(body, {s * 0.2f, -0.2f}, {s * 0.3f, -0.52f}, 0.13f, kMetalDark, kRunner - 1);
        bar(body, {s * 0.3f, 0.05f}, {s * 0.56f, 0.22f}, 0.14f, deep(red), kRunner);
        disc(body, {s * 0.6f, 0.26f}, 0.07f, kSkin, kRunner + 1);
    }
    roundedBox(body, {0, -0.04f}, {0.66f, 0.46f}, 0.2f, side(red), kRunner);
    if (red) disc(body, {0, -0.06f}, 0.085f, Colors::white, kRunner + 1);
    else box(body, {0, -0.06f}, {0.15f, 0.15f}, Colors::white, kRunner + 1);
    // The hair sits higher than the skin here, unlike in head, so that the face is seen. The
    // crossed eyes just touch the hair's lower edge, which is why they are a layer above it.
    disc(body, {0, 0.3f}, 0.19f, kSkin, kRunner + 2);
    disc(body, {0, 0.4f}, 0.14f, kHair, kRunner + 3);
    for (float s : {-1.0f, 1.0f}) {
        const Vec2 eye{s * 0.07f, 0.27f};
        bar(body, eye + Vec2{-0.035f, -0.035f}, eye + Vec2{0.035f, 0.035f}, 0.025f, kHair, kRunner + 4);
        bar(body, eye + Vec2{-0.035f, 0.035f}, eye + Vec2{0.035f, -0.035f}, 0.025f, kHair, kRunner + 4);
    }
    std::vector<Vec2> star;
    // Sixteen corners, 22.5 degrees apart, take the outer radius 0.22 on even steps and the inner
    // 0.1 on odd ones, which gives a star of eight points. The corner count must stay even, or two
    // outer corners would meet where the outline closes.
    for (int i = 0; i < 16; ++i) {
        const float a = 3.14159265f * float(i) / 8;
        const float r = i % 2 ? 0.1f : 0.22f;
        star.push_back({0.34f + r * std::cos(a), 0.22f + r * std::sin(a)});
    }
    polygon(g, star, style::kGold, kRunner + 5);
}

void crate(GameObject& g, Vec2 size) {
    box(g, {0.07f, -0.08f}, size, kShadow, kCrateShadow);
    roundedBox(g, {}, size, 0.06f, kWoodDark, kCrate);
    const Vec2 inner = size - Vec2{0.12f, 0.12f};
    roundedBox(g, {}, inner, 0.04f, kWood, kCrate);
    // Planks across, a lighter edge on top.
    const int planks = std::max(2, static_cast<int>(inner.y / 0.26f));
    // The loop draws the gaps between planks, one fewer than the planks. A crate 1 high has an
    // inner height of 0.88, so 3 planks and lines at about -0.15 and 0.15. The minimum of 2 gives
    // even a very low crate one line, across its middle.
    for (int i = 1; i < planks; ++i) {
        const float y = -inner.y / 2 + inner.y * float(i) / float(planks);
        box(g, {0, y}, {inner.x, 0.035f}, kWoodDark, kCrateMarks);
    }
    box(g, {0, inner.y / 2 - 0.03f}, {inner.x, 0.05f}, kWoodLight, kCrateMarks);
    // The brace rises as far as it runs, so it stays at 45 degrees whatever the crate's shape; the
    // shorter inner side sets its length. A crate 2 wide and 1 high gets reach 0.42 and a brace
    // from (-0.88, -0.42) to (-0.04, 0.42), at its left end.
    const float reach = std::min(inner.x, inner.y) * 0.5f - 0.02f;
    bar(g, {-inner.x / 2 + 0.06f, -reach}, {-inner.x / 2 + 0.06f + 2 * reach, reach}, 0.06f, kWoodDark, kCrateMarks);
}

void robotBack(GameObject& g) {
    roundedBox(g, {0.08f, 0.3f}, {1.7f, 0.7f}, 0.3f, kShadow, kRobotBody - 1);
    roundedBox(g, {0.08f, -0.18f}, {1.12f, 0.94f}, 0.26f, kShadow, kRobotBody - 1);
    roundedBox(g, {0, 0.42f}, {1.7f, 0.62f}, 0.28f, kMetalDark, kRobotBody);
    roundedBox(g, {0, 0.46f}, {1.56f, 0.5f}, 0.24f, kMetal, kRobotBody);
    roundedBox(g, {0, -0.08f}, {1.12f, 0.94f}, 0.26f, kMetalDark, kRobotBody + 1);
    roundedBox(g, {0, -0.06f}, {1.0f, 0.84f}, 0.22f, kMetal, kRobotBody + 1);
    for (int i = 0; i < 3; ++i)
        roundedBox(g, {0, -0.3f + 0.2f * float(i)}, {0.62f, 0.07f}, 0.035f, kMetalDark, kRobotBody + 2);
    bar(g, {0, 0.36f}, {0, 0.62f}, 0.06f, kMetalDark, kRobotBody + 2);
    disc(g, {0, 0.66f}, 0.09f, kRedLamp, kRobotBody + 2);
}

void robotFace(GameObject& g) {
    // This plate has the same centre, size and corner radius as the light panel in robotBack, so
    // the face covers that panel and its slats while the dark rim and the aerial stay in view.
    // Change the two together.
    roundedBox(g, {0, -0.06f}, {1.0f, 0.84f}, 0.22f, kMetalLight, kRobotFace);
    roundedBox(g, {0, 0.02f}, {0.8f, 0.36f}, 0.16f, kMetalDark, kRobotFace);
    for (float s : {-1.0f, 1.0f}) {
        disc(g, {s * 0.2f, 0.02f}, 0.17f, kEye.withAlpha(0.35f), kRobotFace + 1);
        disc(g, {s * 0.2f, 0.02f}, 0.11f, kEye, kRobotFace + 1);
        disc(g, {s * 0.2f + 0.03f, 0.05f}, 0.035f, Colors::white, kRobotFace + 2);
    }
    for (int i = 0; i < 4; ++i)
        box(g, {-0.18f + 0.12f * float(i), -0.3f}, {0.06f, 0.12f}, kMetalDark, kRobotFace + 1);
}

void beam(GameObject& g, Vec2 reach, float spread) {
    // The corners run round the outline, so the far right one comes before the far left; swapped,
    // the sides would cross. The beam is 0.1 wide at the eye and twice `spread` at the far end:
    // reach (-1, -10) with spread 0.8 ends between x -1.8 and -0.2.
    polygon(g, {{-0.05f, 0}, {0.05f, 0}, {reach.x + spread, reach.y}, {reach.x - spread, reach.y}}, kBeamColor, kBeam);
}

void signalHousing(GameObject& g) {
    roundedBox(g, {}, {1.22f, 0.6f}, 0.3f, style::kInk.withAlpha(0.85f), kSignals);
    for (float s : {-1.0f, 1.0f}) disc(g, {s * kLampApart, 0}, 0.2f, kSocket, kSignals + 1);
}

void lamp(GameObject& g, bool green) {
    const Color c = green ? kGreenLamp : kRedLamp;
    const float x = green ? -kLampApart : kLampApart;
    // The glow must fit the housing: 0.32 + 0.27 is 0.59, within its half width of 0.61, and 0.27
    // is within its half height of 0.3. The lamp itself, at 0.19, leaves a hair of the socket's
    // rim around it.
    disc(g, {x, 0}, 0.27f, c.withAlpha(0.3f), kSignals + 1);
    disc(g, {x, 0}, 0.19f, c, kSignals + 2);
    disc(g, {x + 0.05f, 0.06f}, 0.05f, Colors::white.withAlpha(0.7f), kSignals + 3);
}

void track(GameObject& g, float startLineY, float finishY, float halfWidth) {
    // The sand runs 12 units past both lines, and 2 past each side below, so that the view still
    // shows ground at the ends of the track.
    const float bottom = startLineY - 12, top = finishY + 12;
    box(g, {0, (bottom + top) / 2}, {halfWidth * 2 + 4, top - bottom}, kSand, kGround);
    for (float s : {-1.0f, 1.0f})
        box(g, {s * (halfWidth - 0.06f), (bottom + top) / 2}, {0.14f, top - bottom}, kSandEdge, kTrackMarks);
    box(g, {0, startLineY}, {halfWidth * 2, 0.12f}, Colors::white, kTrackMarks);
    // A line every 5 units from the start, none within 1 unit of the finish. From 0 to 21 that
    // gives 5, 10 and 15; 20 is left out.
    for (float y = startLineY + 5; y < finishY - 1; y += 5)
        box(g, {0, y}, {halfWidth * 2, 0.05f}, kMark, kTrackMarks);
    // The finish: two rows of black and white squares.
    constexpr int kSquares = 16;
    const float w = halfWidth * 2 / kSquares, h = 0.25f;
    // The white band lies under everything and only the dark squares are drawn over it, on every
    // second place with the rows shifted by one. With halfWidth 4 a square is 0.5 wide and the
    // first is centred at x -3.75.
    box(g, {0, finishY}, {halfWidth * 2, 2 * h}, Colors::white, kFinishLine);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < kSquares; ++i)
            if ((i + row) % 2 == 0)
                box(g, {-halfWidth + w * (float(i) + 0.5f), finishY + h * (float(row) - 0.5f)}, {w, h}, style::kInk,
                    kFinishLine + 1);
}

SpriteRecipe icon() {
    SpriteRecipe r;
    r.add(SpriteRect{Rect{-1, -1, 2, 2}, kSand});
    r.add(SpriteRect{Rect{-1, 0.28f, 2, 0.1f}, style::kInk});
    // Even columns are white in the lower row and odd ones in the upper, over the dark strip,
    // which makes the chequered line out of eight columns 0.25 wide.
    for (int i = 0; i < 8; i += 2) r.add(SpriteRect{Rect{-1 + 0.25f * float(i), 0.28f, 0.25f, 0.05f}, Colors::white});
    for (int i = 1; i < 8; i += 2) r.add(SpriteRect{Rect{-1 + 0.25f * float(i), 0.33f, 0.25f, 0.05f}, Colors::white});
    r.add(SpritePolygon{{{-0.2f, 0.62f}, {-0.1f, 0.62f}, {-0.75f, -1}, {-0.25f, -1}}, kBeamColor.withAlpha(0.3f)});
    r.add(SpritePolygon{{{0.1f, 0.62f}, {0.2f, 0.62f}, {0.25f, -1}, {0.75f, -1}}, kBeamColor.withAlpha(0.3f)});
    r.add(SpriteRoundedRect{Rect{-0.45f, 0.5f, 0.9f, 0.42f}, 0.12f, kMetalDark});
    r.add(SpriteRoundedRect{Rect{-0.4f, 0.54f, 0.8f, 0.34f}, 0.1f, kMetalLight});
    r.add(SpriteCircle{{-0.17f, 0.71f}, 0.08f, kEye});
    r.add(SpriteCircle{{0.17f, 0.71f}, 0.08f, kEye});
    for (bool red : {true, false}) {
        const Vec2 at = red ? Vec2{-0.45f, -0.4f} : Vec2{0.42f, -0.05f};
        r.add(SpriteRoundedRect{Rect{at.x - 0.2f, at.y - 0.14f, 0.4f, 0.26f}, 0.12f, side(red)});
        r.add(SpriteCircle{{at.x, at.y + 0.02f}, 0.1f, kHair});
    }
    r.add(SpriteRoundedRect{Rect{0.38f, -0.92f, 0.52f, 0.26f}, 0.13f, style::kInk});
    r.add(SpriteCircle{{0.51f, -0.79f}, 0.09f, kGreenLamp});
    // The second lamp is left as a dark socket, so the icon shows the green light.
    r.add(SpriteCircle{{0.77f, -0.79f}, 0.09f, kSocket});
    return r;
}

}  // namespace fo::game::klutz_pictures
