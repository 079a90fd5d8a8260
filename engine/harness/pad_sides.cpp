/*
 * Keeps one record per connected pad, holding its side and last stick position, and creates it the
 * first time the pad is seen.
 */
#include "engine/harness/pad_sides.hpp"

#include <algorithm>
#include <set>

namespace fo {

int PadSides::sideOf(SDL_JoystickID pad) {
    if (auto it = sides_.find(pad); it != sides_.end()) return it->second.side;
    std::set<int> taken;
    for (const auto& [id, p] : sides_) taken.insert(p.side);
    // With sides 0 and 2 taken, this stops at 1.
    int side = 0;
    while (taken.count(side)) ++side;
    sides_[pad].side = side;
    return side;
}

std::optional<int> PadSides::remove(SDL_JoystickID pad) {
    auto it = sides_.find(pad);
    if (it == sides_.end()) return std::nullopt;
    int side = it->second.side;
    sides_.erase(it);
    return side;
}

Vec2 PadSides::moveLeftStick(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
    // Gives a new pad its side first; the lookup below would otherwise create a record with side
    // 0, perhaps already taken.
    sideOf(pad);
    Vec2& stick = sides_[pad].stick;
    // -32768 would read a hair past -1 without the clamp.
    const float v = std::clamp(value / 32767.0f, -1.0f, 1.0f);
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = v;
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) stick.y = -v;
    return stick;
}

}  // namespace fo
