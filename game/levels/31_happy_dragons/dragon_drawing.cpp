/*
 * Builds both dragons from flat shapes, once as shapes added to game objects and once as entries
 * in a sprite recipe. The body and the two faces are separate calls that add to whichever object
 * they are given, and the DragonOrder values, not the call order, layer one part over another.
 * Colours come from one red-or-blue palette, and the wings and head trim are written for the left
 * side only and mirrored. The recipe version repeats the head with its own simpler shapes and
 * numbers, so a change to the head's look has to be made in both places.
 */
#include "game/levels/31_happy_dragons/dragon_drawing.hpp"

#include <vector>

#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"

namespace fo::game::dragons {

namespace {

struct Palette {
    Color body, deep, light, trim;
};

// The braces fill Palette by position: body, deep, light, trim. Reordering its fields would
// silently swap colours here.
Palette paletteOf(bool red) {
    if (red) return {style::kRed, style::kRedDeep, style::kRedLight, style::kGold};
    return {style::kBlue, style::kBlueDeep, style::kBlueLight, Colors::white};
}

constexpr Color kCheek = Color::rgb(255, 140, 170, 170);
constexpr Color kThroat = Color::rgb(110, 24, 40);
constexpr Color kTongue = Color::rgb(255, 120, 150);

// Negates x and also walks the list backwards: a flip alone would reverse the outline's winding,
// and the reversed order restores it. For kHorn the last point (-0.78, -0.74) comes out first, as
// (0.78, -0.74).
std::vector<Vec2> mirrored(const std::vector<Vec2>& points) {
    std::vector<Vec2> out;
    for (auto it = points.rbegin(); it != points.rend(); ++it) out.push_back({-it->x, it->y});
    return out;
}

// Left-side shapes; the right side is their mirror.
const std::vector<Vec2> kWing = {{-0.3f, -0.45f}, {-1.1f, -0.2f}, {-0.92f, -0.55f}, {-1.12f, -0.78f},
                                 {-0.82f, -0.88f}, {-0.36f, -0.95f}};
const std::vector<Vec2> kHorn = {{-0.44f, -0.16f}, {-0.2f, -0.44f}, {-0.78f, -0.74f}};
const std::vector<Vec2> kFrill = {{-0.47f, -0.02f}, {-0.9f, 0.1f}, {-0.74f, -0.26f}, {-0.92f, -0.5f}, {-0.38f, -0.4f}};

// The glint sits at 0.21 from the middle, not 0.24 like the pupil, and that offset is multiplied
// by the side too, so both glints lean inward.
void eyes(GameObject& g, float y) {
    for (float s : {-1.0f, 1.0f}) {
        disc(g, {s * 0.24f, y}, 0.145f, Colors::white, kFace);
        disc(g, {s * 0.24f, y + 0.04f}, 0.08f, style::kInk, kFeatures);
        disc(g, {s * 0.21f, y + 0.08f}, 0.03f, Colors::white, kFeatures);
    }
}

}  // namespace

void drawDragonBody(GameObject& g, bool red) {
    const Palette p = paletteOf(red);
    polygon(g, kWing, p.deep, kWings);
    polygon(g, mirrored(kWing), p.deep, kWings);
    roundedBox(g, {0, -0.8f}, {0.64f, 1.2f}, 0.3f, p.body, kNeck);
    for (float y : {-0.72f, -1.0f}) bar(g, {-0.16f, y}, {0.16f, y}, 0.08f, p.light, kNeck);
    // The trim goes on the neck's order, below the head, so that the head discs hide its roots.
    if (red) {
        polygon(g, kHorn, p.trim, kNeck);
        polygon(g, mirrored(kHorn), p.trim, kNeck);
    } else {
        polygon(g, kFrill, p.trim, kNeck);
        polygon(g, mirrored(kFrill), p.trim, kNeck);
    }
    disc(g, {}, kHeadRadius, p.deep, kHead);
    // The smaller disc is shifted 0.02 toward the snout, so the dark rim is uneven: 0.08 wide at
    // the back of the head (0.56 - 0.48) and 0.04 at the front (0.56 - 0.52).
    disc(g, {0, 0.02f}, kHeadRadius - 0.06f, p.body, kHead);
    roundedBox(g, {0, 0.38f}, {0.76f, 0.5f}, 0.23f, p.light, kHead);
    for (float s : {-1.0f, 1.0f}) {
        disc(g, {s * 0.37f, 0.1f}, 0.085f, kCheek, kFace);
        disc(g, {s * 0.11f, 0.44f}, 0.045f, p.deep, kFace);
    }
}

void drawIdleFace(GameObject& g, bool red) {
    const Palette p = paletteOf(red);
    eyes(g, -0.06f);
    // A shut, smiling mouth along the snout's front.
    bar(g, {-0.2f, 0.6f}, {0.2f, 0.6f}, 0.05f, p.deep, kFeatures);
    // Each corner starts where the straight bar ends, at 0.2, and runs back toward the eyes to y
    // 0.54; that bend makes the smile.
    for (float s : {-1.0f, 1.0f}) bar(g, {s * 0.2f, 0.6f}, {s * 0.27f, 0.54f}, 0.05f, p.deep, kFeatures);
}

void drawBitingFace(GameObject& g, bool red) {
    const Palette p = paletteOf(red);
    // Squinting with delight.
    for (float s : {-1.0f, 1.0f}) {
        // Two strokes meet at the eye's centre line, nearer the snout than their outer ends. The
        // 0.11 is not multiplied by the side, because the shape is symmetrical about its own eye:
        // on the right it spans x 0.13 to 0.35.
        bar(g, {s * 0.24f - 0.11f, -0.12f}, {s * 0.24f, -0.01f}, 0.06f, style::kInk, kFeatures);
        bar(g, {s * 0.24f, -0.01f}, {s * 0.24f + 0.11f, -0.12f}, 0.06f, style::kInk, kFeatures);
    }
    // The jaws thrown open past the snout, fangs top and bottom.
    roundedBox(g, {0, 0.6f}, {0.7f, 0.56f}, 0.26f, p.deep, kFace);
    roundedBox(g, {0, 0.6f}, {0.58f, 0.44f}, 0.21f, kThroat, kFeatures);
    disc(g, {0, 0.47f}, 0.13f, kTongue, kFeatures);
    for (float s : {-1.0f, 1.0f}) {
        // The two rows point at each other: tips at y 0.66 and 0.5 leave a gap of 0.16 between
        // them.
        polygon(g, {{s * 0.2f, 0.82f}, {s * 0.08f, 0.82f}, {s * 0.14f, 0.66f}}, Colors::white, kFeatures);
        polygon(g, {{s * 0.19f, 0.38f}, {s * 0.09f, 0.38f}, {s * 0.14f, 0.5f}}, Colors::white, kFeatures);
    }
}

void addDragonHeadToPicture(SpriteRecipe& r, Vec2 at, float size, float facing, bool red, bool biting) {
    const Palette p = paletteOf(red);
    // Only points pass through here, so radii and line widths must be multiplied by size
    // separately. Facing flips y alone: with size 2 and facing -1 the mouth's (0, 0.6) lands 1.2
    // below the centre. At size 1 the head disc has radius 0.56.
    auto pt = [&](Vec2 v) { return at + Vec2{v.x, v.y * facing} * size; };
    auto poly = [&](const std::vector<Vec2>& points, Color c) {
        std::vector<Vec2> out;
        for (Vec2 v : points) out.push_back(pt(v));
        r.add(SpritePolygon{out, c});
    };
    // Recipe entries are given no drawing order, so their sequence does the layering: trim first,
    // then the head over its roots, then eyes and mouth.
    const std::vector<Vec2>& trim = red ? kHorn : kFrill;
    poly(trim, p.trim);
    poly(mirrored(trim), p.trim);
    r.add(SpriteCircle{pt({}), kHeadRadius * size, p.deep});
    r.add(SpriteCircle{pt({0, 0.02f}), (kHeadRadius - 0.06f) * size, p.body});
    r.add(SpriteCircle{pt({0, 0.36f}), 0.3f * size, p.light});
    for (float s : {-1.0f, 1.0f}) {
        if (biting) {
            r.add(SpriteLine{pt({s * 0.24f - 0.11f, -0.12f}), pt({s * 0.24f, -0.01f}), 0.06f * size, style::kInk});
            r.add(SpriteLine{pt({s * 0.24f, -0.01f}), pt({s * 0.24f + 0.11f, -0.12f}), 0.06f * size, style::kInk});
        } else {
            r.add(SpriteCircle{pt({s * 0.24f, -0.06f}), 0.145f * size, Colors::white});
            r.add(SpriteCircle{pt({s * 0.24f, -0.02f}), 0.08f * size, style::kInk});
        }
    }
    if (biting) {
        r.add(SpriteCircle{pt({0, 0.6f}), 0.3f * size, p.deep});
        r.add(SpriteCircle{pt({0, 0.6f}), 0.23f * size, kThroat});
    } else {
        r.add(SpriteLine{pt({-0.2f, 0.6f}), pt({0.2f, 0.6f}), 0.06f * size, p.deep});
    }
}

}  // namespace fo::game::dragons
