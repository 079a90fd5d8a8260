#include "game/base/level_icons.hpp"
#include "game/base/ui_style.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace fo::game {

namespace {

// Every game on the list is built and brings its own picture: none stands in for one now.
// A game added to the list before it is built puts its stand-in here.
const std::map<std::string, std::function<SpriteRecipe()>, std::less<>>& drawings() {
    static const std::map<std::string, std::function<SpriteRecipe()>, std::less<>> table = {};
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
