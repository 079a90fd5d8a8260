/*
 * Builds each picture as a fresh list of flat shapes. Shapes are layered in the order they are
 * added, so that order is part of the picture: a dark shape goes in first, and a slightly smaller
 * coloured one over it leaves an outline.
 */
#include "game/levels/16_bomb_man/arena_pictures.hpp"
#include "game/base/ui_style.hpp"

#include <vector>

namespace fo::game::bomber {

namespace {
constexpr Color kInk = Color::rgb(30, 32, 44);
constexpr Color kBrick = Color::rgb(214, 120, 64);
constexpr Color kBrickTop = Color::rgb(232, 148, 88);
constexpr Color kMortar = Color::rgb(150, 74, 40);
constexpr Color kSlime = Color::rgb(120, 214, 72);
constexpr Color kSlimeLight = Color::rgb(180, 240, 130);
}  // namespace

SpriteRecipe bomberFigure(Color side, Color deep) {
    SpriteRecipe r;
    r.add(SpriteCircle{{0, 0}, 0.44f, kInk});
    r.add(SpriteCircle{{0, -0.36f}, 0.12f, kInk});
    r.add(SpriteCircle{{0, -0.36f}, 0.09f, Color::rgb(255, 120, 170)});  // pompom at the back
    r.add(SpriteCircle{{0, 0}, 0.39f, deep});
    r.add(SpriteCircle{{0, 0.02f}, 0.35f, side});
    r.add(SpriteCircle{{0, 0.12f}, 0.24f, Colors::white});  // visor toward the front
    r.add(SpriteCircle{{-0.09f, 0.2f}, 0.055f, kInk});
    r.add(SpriteCircle{{0.09f, 0.2f}, 0.055f, kInk});
    // Hands at the sides, so a turn reads at a glance.
    r.add(SpriteCircle{{-0.38f, 0.08f}, 0.1f, kInk});
    r.add(SpriteCircle{{0.38f, 0.08f}, 0.1f, kInk});
    r.add(SpriteCircle{{-0.38f, 0.08f}, 0.07f, Colors::white});
    r.add(SpriteCircle{{0.38f, 0.08f}, 0.07f, Colors::white});
    return r;
}

SpriteRecipe brickPicture() {
    SpriteRecipe r;
    // Mortar fills the whole tile first; the joints are simply where no brick covers it.
    r.add(SpriteRect{{-0.5f, -0.5f, 1.0f, 1.0f}, kMortar});
    // Three courses, the middle one offset by half a brick, so the bond reads as brickwork.
    const float h = 0.3f, gap = 0.035f;
    // The outer courses hold two half-tile bricks, the middle one a quarter, a half and a quarter.
    const std::vector<float> outer{-0.5f, 0.0f, 0.5f}, middle{-0.5f, -0.25f, 0.25f, 0.5f};
    for (int row = 0; row < 3; ++row) {
        // The courses start at -0.465, -0.1475 and 0.17. Each brick is 0.265 high, so the last
        // ends at 0.435, still inside the tile.
        float y0 = -0.5f + gap + row * (h + gap / 2);
        const std::vector<float>& joints = row == 1 ? middle : outer;
        for (size_t i = 0; i + 1 < joints.size(); ++i) {
            // A brick keeps the full gap from the tile's edge but only half of it from an inner
            // joint, since its neighbour gives the other half. In an outer course the bricks run
            // from -0.465 to -0.0175 and from 0.0175 to 0.465.
            float x0 = joints[i] + (i == 0 ? gap : gap / 2), x1 = joints[i + 1] - (i + 2 == joints.size() ? gap : gap / 2);
            r.add(SpriteRect{{x0, y0, x1 - x0, h - gap}, kBrick});
            r.add(SpriteRect{{x0, y0 + h - gap - 0.07f, x1 - x0, 0.07f}, kBrickTop});
        }
    }
    return r;
}

SpriteRecipe brickChip() {
    SpriteRecipe r;
    r.add(SpriteRect{{-0.1f, -0.07f, 0.2f, 0.14f}, kMortar});
    r.add(SpriteRect{{-0.08f, -0.05f, 0.16f, 0.1f}, kBrick});
    return r;
}

SpriteRecipe bombPicture() {
    SpriteRecipe r;
    // Added before the body, which hides its lower end. The upper end at (0.3, 0.4) is where
    // buildBomb hangs the spark, so the two have to move together.
    r.add(SpriteLine{{0.14f, 0.26f}, {0.3f, 0.4f}, 0.07f, Color::rgb(120, 96, 70)});  // fuse
    r.add(SpriteCircle{{0, -0.02f}, 0.36f, kInk});
    r.add(SpriteRect{{0.04f, 0.22f, 0.16f, 0.12f}, Color::rgb(70, 74, 90)});  // cap
    r.add(SpriteCircle{{0, -0.02f}, 0.3f, Color::rgb(48, 50, 66)});
    r.add(SpriteCircle{{-0.12f, 0.1f}, 0.08f, Color::rgb(150, 156, 180)});  // shine
    return r;
}

SpriteRecipe fuseSpark() {
    SpriteRecipe r;
    r.add(SpriteCircle{{0, 0}, 0.1f, Color::rgb(255, 140, 40)});
    r.add(SpriteCircle{{0, 0}, 0.055f, Color::rgb(255, 240, 160)});
    return r;
}

SpriteRecipe slimePicture(Color rim) {
    SpriteRecipe r;
    r.add(SpriteCircle{{0, 0}, 0.4f, rim});
    r.add(SpriteCircle{{0, 0}, 0.33f, kSlime});
    r.add(SpriteCircle{{-0.1f, 0.1f}, 0.12f, kSlimeLight});
    // Mirrors the eyes across the x axis; the pupils sit 0.03 further along +x, so the slime looks
    // where it goes.
    for (float side : {-1.0f, 1.0f}) {
        r.add(SpriteCircle{{0.14f, side * 0.12f}, 0.085f, Colors::white});
        r.add(SpriteCircle{{0.17f, side * 0.12f}, 0.045f, kInk});
    }
    return r;
}

SpriteRecipe deadSlimePicture() {
    SpriteRecipe r;
    r.add(SpriteCircle{{0, 0}, 0.36f, Color::rgb(110, 130, 100)});
    r.add(SpriteCircle{{-0.08f, 0.06f}, 0.22f, Color::rgb(140, 160, 124)});
    for (float side : {-1.0f, 1.0f}) {
        // Each eye becomes a cross of two diagonals around this point.
        Vec2 c{0.12f, side * 0.12f};
        r.add(SpriteLine{c + Vec2{-0.05f, -0.05f}, c + Vec2{0.05f, 0.05f}, 0.035f, kInk});
        r.add(SpriteLine{c + Vec2{-0.05f, 0.05f}, c + Vec2{0.05f, -0.05f}, 0.035f, kInk});
    }
    return r;
}

// Spans -1 to 1 on both axes, twice the width of the tile pictures.
SpriteRecipe arenaPicture() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{{-1, -1, 2, 2}, 0.25f, Color::rgb(126, 200, 120)});
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f}) r.add(SpriteRect{{x - 0.18f, y - 0.18f, 0.36f, 0.36f}, Color::rgb(96, 104, 128)});
    r.add(SpriteRect{{-0.18f, 0.32f, 0.36f, 0.36f}, kBrick});
    r.add(SpriteRect{{0.32f, -0.18f, 0.36f, 0.36f}, kBrick});
    // A blast cross in the middle, a bomb beside it.
    r.add(SpriteRect{{-0.7f, -0.12f, 0.9f, 0.24f}, Color::rgb(255, 160, 40)});
    // Both bars are centred on x = -0.25 or y = 0 where they meet the pale disc, so the three
    // shapes move together.
    r.add(SpriteRect{{-0.37f, -0.45f, 0.24f, 0.66f}, Color::rgb(255, 160, 40)});
    r.add(SpriteCircle{{-0.25f, 0}, 0.12f, Color::rgb(255, 240, 170)});
    r.add(SpriteCircle{{0.5f, 0.55f}, 0.2f, kInk});
    r.add(SpriteCircle{{-0.6f, -0.65f}, 0.2f, style::kRed});
    r.add(SpriteCircle{{0.6f, 0.05f}, 0.17f, kSlime});
    return r;
}

}  // namespace fo::game::bomber
