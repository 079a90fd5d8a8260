#include "game/base/level_icons.hpp"
#include "game/base/ui_style.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace fo::game {

namespace {

using V = Vec2;

constexpr Color kWhite = Color::rgb(250, 250, 250);
constexpr Color kInk = Color::rgb(34, 36, 48);
constexpr Color kRedSide = style::kRed;
constexpr Color kBlueSide = style::kBlue;
constexpr Color kGold = Color::rgb(255, 196, 61);
constexpr Color kSteel = Color::rgb(190, 198, 210);
constexpr Color kWood = Color::rgb(160, 104, 60);
constexpr Color kGrass = Color::rgb(70, 160, 90);

// Every drawing sits on a rounded tile of its own colour.
SpriteRecipe tile(Color bg) {
    SpriteRecipe r;
    r.add(roundedTile(bg));
    return r;
}

SpriteRecipe moneyGrabber() {
    SpriteRecipe r = tile(Color::rgb(60, 150, 110));
    r.add(SpriteRoundedRect{Rect{-0.8f, 0.1f, 1.0f, 0.55f}, 0.08f, Color::rgb(150, 220, 160)});
    r.add(SpriteCircle{{-0.3f, 0.375f}, 0.16f, Color::rgb(60, 150, 110)});
    for (int i = 0; i < 3; ++i) {
        float y = -0.65f + 0.2f * float(i);
        r.add(SpriteRoundedRect{Rect{-0.05f, y, 0.8f, 0.22f}, 0.11f, Color::rgb(220, 160, 30)});
        r.add(SpriteRoundedRect{Rect{-0.05f, y + 0.05f, 0.8f, 0.17f}, 0.085f, kGold});
    }
    return r;
}

SpriteRecipe swordThrow() {
    SpriteRecipe r = tile(Color::rgb(100, 60, 130));
    r.add(SpritePolygon{{{-0.6f, 0.75f}, {-0.45f, 0.75f}, {0.3f, -0.05f}, {0.15f, -0.2f}}, kSteel});
    r.add(SpriteLine{{0.05f, -0.35f}, {0.45f, 0.05f}, 0.1f, kGold});
    r.add(SpriteLine{{0.25f, -0.15f}, {0.6f, -0.5f}, 0.12f, kWood});
    r.add(SpriteCircle{{0.65f, -0.55f}, 0.1f, kGold});
    return r;
}

SpriteRecipe rythmHammer() {
    SpriteRecipe r = tile(Color::rgb(90, 140, 200));
    r.add(SpriteRect{Rect{-0.85f, -0.85f, 1.7f, 0.3f}, kWood});
    r.add(SpriteRect{Rect{0.25f, -0.55f, 0.07f, 0.35f}, kSteel});
    r.add(SpriteRect{Rect{0.14f, -0.22f, 0.29f, 0.06f}, kSteel});
    r.add(SpriteLine{{-0.55f, -0.1f}, {0.1f, 0.55f}, 0.12f, kWood});
    r.add(SpritePolygon{{{-0.02f, 0.75f}, {0.12f, 0.89f}, {0.5f, 0.51f}, {0.36f, 0.37f}}, Color::rgb(80, 84, 96)});
    return r;
}

SpriteRecipe spaceKill() {
    SpriteRecipe r = tile(Color::rgb(20, 22, 50));
    for (V s : {V{-0.7f, 0.6f}, V{0.6f, 0.75f}, V{-0.5f, -0.7f}, V{0.75f, -0.3f}, V{-0.8f, -0.1f}})
        r.add(SpriteCircle{s, 0.04f, kWhite});
    r.add(SpritePolygon{{{0, 0.8f}, {0.25f, 0.2f}, {0.25f, -0.4f}, {-0.25f, -0.4f}, {-0.25f, 0.2f}}, kSteel});
    r.add(SpriteCircle{{0, 0.2f}, 0.12f, kBlueSide});
    r.add(SpritePolygon{{{-0.25f, -0.1f}, {-0.5f, -0.5f}, {-0.25f, -0.4f}}, kRedSide});
    r.add(SpritePolygon{{{0.25f, -0.1f}, {0.5f, -0.5f}, {0.25f, -0.4f}}, kRedSide});
    r.add(SpritePolygon{{{-0.15f, -0.4f}, {0.15f, -0.4f}, {0, -0.75f}}, Color::rgb(255, 170, 40)});
    return r;
}

SpriteRecipe runner() {
    SpriteRecipe r = tile(Color::rgb(230, 110, 70));
    r.add(SpriteRect{Rect{-0.9f, -0.7f, 1.8f, 0.08f}, kWhite});
    r.add(SpriteLine{{-0.45f, -0.65f}, {-0.45f, -0.05f}, 0.07f, kWhite});
    r.add(SpriteLine{{0.45f, -0.65f}, {0.45f, -0.05f}, 0.07f, kWhite});
    r.add(SpriteRect{Rect{-0.55f, -0.15f, 1.1f, 0.16f}, kRedSide});
    r.add(SpriteRect{Rect{-0.2f, -0.15f, 0.4f, 0.16f}, kWhite});
    r.add(SpriteCircle{{0.0f, 0.6f}, 0.16f, kInk});
    r.add(SpriteLine{{0.0f, 0.45f}, {-0.1f, 0.15f}, 0.09f, kInk});
    r.add(SpriteLine{{-0.1f, 0.15f}, {-0.45f, 0.2f}, 0.08f, kInk});
    r.add(SpriteLine{{-0.1f, 0.15f}, {0.25f, 0.05f}, 0.08f, kInk});
    return r;
}

SpriteRecipe bowling() {
    SpriteRecipe r = tile(Color::rgb(200, 150, 100));
    r.add(SpriteCircle{{0.35f, 0.05f}, 0.24f, kWhite});
    r.add(SpriteCircle{{0.35f, -0.45f}, 0.34f, kWhite});
    r.add(SpriteCircle{{0.35f, 0.45f}, 0.15f, kWhite});
    r.add(SpriteRect{Rect{0.16f, 0.1f, 0.38f, 0.08f}, kRedSide});
    r.add(SpriteCircle{{-0.4f, -0.45f}, 0.38f, kInk});
    r.add(SpriteCircle{{-0.5f, -0.3f}, 0.06f, kSteel});
    r.add(SpriteCircle{{-0.32f, -0.3f}, 0.06f, kSteel});
    r.add(SpriteCircle{{-0.42f, -0.15f}, 0.06f, kSteel});
    return r;
}

const std::map<std::string, std::function<SpriteRecipe()>, std::less<>>& drawings() {
    static const std::map<std::string, std::function<SpriteRecipe()>, std::less<>> table = {
        {"MoneyGrabber", moneyGrabber},
        {"SwordThrow", swordThrow},
        {"RythmHammer", rythmHammer},
        {"SpaceKill", spaceKill},
        {"Runner", runner},
        {"Bowling", bowling},
    };
    return table;
}

}  // namespace

SpritePolygon roundedTile(Color color, float radius) {
    constexpr int kSteps = 6;
    const Vec2 centres[4] = {{1 - radius, 1 - radius}, {-1 + radius, 1 - radius}, {-1 + radius, -1 + radius},
                             {1 - radius, -1 + radius}};
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= kSteps; ++i) {
            float a = (float(corner) + float(i) / kSteps) * 1.5707963f;
            outline.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    return SpritePolygon{outline, color};
}

std::optional<SpriteRecipe> levelIcon(std::string_view key) {
    auto it = drawings().find(key);
    if (it == drawings().end()) return std::nullopt;
    return it->second();
}

}  // namespace fo::game
