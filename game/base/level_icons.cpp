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

SpriteRecipe tennis() {
    SpriteRecipe r = tile(Color::rgb(70, 120, 200));
    r.add(SpriteLine{{0.15f, -0.2f}, {0.6f, -0.8f}, 0.14f, kWood});
    r.add(SpriteCircle{{-0.2f, 0.25f}, 0.5f, kRedSide});
    r.add(SpriteCircle{{-0.2f, 0.25f}, 0.4f, Color::rgb(250, 230, 230)});
    for (float k : {-0.2f, 0.0f, 0.2f}) {
        r.add(SpriteLine{{-0.2f + k, -0.1f}, {-0.2f + k, 0.6f}, 0.025f, kRedSide});
        r.add(SpriteLine{{-0.55f, 0.25f + k}, {0.15f, 0.25f + k}, 0.025f, kRedSide});
    }
    r.add(SpriteCircle{{0.6f, 0.5f}, 0.17f, Color::rgb(220, 240, 80)});
    return r;
}

const std::map<std::string, std::function<SpriteRecipe()>, std::less<>>& drawings() {
    static const std::map<std::string, std::function<SpriteRecipe()>, std::less<>> table = {
        {"Tennis", tennis},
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
