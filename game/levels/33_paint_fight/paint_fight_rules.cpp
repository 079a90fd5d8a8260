#include "game/levels/33_paint_fight/paint_fight_rules.hpp"

#include <algorithm>
#include <cmath>

namespace fo::game::paint_fight {

int secondsShown(int ticksLeft) {
    if (ticksLeft <= 0) return 0;
    const int whole = ticksLeft / kTicksPerSecond, tenths = ticksLeft % kTicksPerSecond;
    if (tenths > kTicksPerSecond / 2) return whole + 1;
    if (tenths == kTicksPerSecond / 2) return whole % 2 == 0 ? whole : whole + 1;
    return whole;
}

int wholePercent(double share) {
    if (!std::isfinite(share)) return 0;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return static_cast<int>(std::nearbyint(std::clamp(share, 0.0, 1.0) * 100.0));
}

Vec2 wanderDirection(const std::function<Vec2()>& drawInDisc) {
    // The centre itself comes up only by accident; a handful of draws settles it.
    for (int i = 0; i < 16; ++i) {
        const Vec2 p = drawInDisc();
        if (std::isfinite(p.x) && std::isfinite(p.y) && p.length() > kNoDirection) return p / p.length();
    }
    return {0, -1};
}

Vec2 unitOr(Vec2 v, const std::function<Vec2()>& drawInDisc) {
    const float len = v.length();
    if (std::isfinite(len) && len > kNoDirection) return v / len;
    return wanderDirection(drawInDisc);
}

Vec2 pointInUnitDisc(Random& random) {
    for (;;) {
        const Vec2 p{random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f)};
        if (p.sqrLength() <= 1) return p;
    }
}

}  // namespace fo::game::paint_fight
