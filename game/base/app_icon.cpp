#include "game/base/app_icon.hpp"

#include "game/base/ui_style.hpp"

namespace fo::game {

namespace {

constexpr Color kTable = Color::rgb(34, 38, 56);
constexpr Color kLine = Color::rgb(196, 214, 230);

// A paddle: a rim, its face, a lighter knob.
void paddle(SpriteRecipe& r, Vec2 at, Color face, Color light) {
    r.add(SpriteCircle{at, 0.34f, Colors::white});
    r.add(SpriteCircle{at, 0.29f, face});
    r.add(SpriteCircle{at, 0.12f, light});
}

}  // namespace

SpriteRecipe appIcon() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-0.94f, -0.94f, 1.88f, 1.88f}, 0.36f, kTable});
    // Each side's half of the table in its colour, dark enough for the paddles to stand out.
    r.add(SpriteRoundedRect{Rect{-0.8f, 0.06f, 1.6f, 0.74f}, 0.22f, style::kBlue.withAlpha(0.55f)});
    r.add(SpriteRoundedRect{Rect{-0.8f, -0.8f, 1.6f, 0.74f}, 0.22f, style::kRed.withAlpha(0.55f)});
    r.add(SpriteLine{{-0.8f, 0}, {0.8f, 0}, 0.05f, kLine});
    paddle(r, {0, 0.5f}, style::kBlue, style::kBlueLight);
    paddle(r, {0, -0.5f}, style::kRed, style::kRedLight);
    r.add(SpriteCircle{{0.3f, 0.04f}, 0.15f, Colors::white});
    r.add(SpriteCircle{{0.3f, 0.04f}, 0.1f, Color::rgb(36, 38, 48)});
    return r;
}

}  // namespace fo::game
