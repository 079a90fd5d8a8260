#include "game/base/app_icon.hpp"

#include <cmath>

#include "game/base/ui_style.hpp"

namespace fo::game {

using namespace style;

SpriteRecipe emblem() {
    SpriteRecipe r;
    r.add(SpriteCircle{{0, 0}, 1.0f, kBlue});
    // The lower half as a fan fine enough that no blue shows along its rim: its corners sit
    // just outside the circle, so the middle of each edge touches it.
    constexpr int kSteps = 32;
    const float step = kPi / kSteps, reach = 1.0f / std::cos(step / 2);
    std::vector<Vec2> half{{-1, 0}};
    for (int i = 1; i < kSteps; ++i) {
        const float a = kPi + step * static_cast<float>(i);
        half.push_back({reach * std::cos(a), reach * std::sin(a)});
    }
    half.push_back({1, 0});
    r.add(SpritePolygon{std::move(half), kRed});
    r.add(SpriteRect{Rect{-1.0f, -0.05f, 2.0f, 0.1f}, kNight});
    r.add(SpriteCircle{{-0.42f, -0.45f}, 0.2f, Colors::white});
    r.add(SpriteCircle{{0.42f, 0.45f}, 0.2f, Colors::white});
    r.add(SpritePolygon{{{0, 0.3f}, {0.1f, 0.08f}, {0.32f, 0}, {0.1f, -0.08f}, {0, -0.3f}, {-0.1f, -0.08f},
                         {-0.32f, 0}, {-0.1f, 0.08f}},
                        kGold});
    return r;
}

SpriteRecipe iconTile() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-0.94f, -0.94f, 1.88f, 1.88f}, 0.36f, kNight});
    return r;
}

}  // namespace fo::game
