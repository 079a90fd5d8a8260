#include "game/levels/10_pool_ball/pool_shot_math.hpp"

#include <algorithm>

namespace fo::game::pool {

Vec2 clampPull(Vec2 pull, Vec2 minPower, Vec2 maxPower) {
    // A scene that swapped the bounds on an axis still gets a range, not a jump to one end.
    auto cut = [](float v, float lo, float hi) { return std::clamp(v, std::min(lo, hi), std::max(lo, hi)); };
    return {cut(pull.x, minPower.x, maxPower.x), cut(pull.y, minPower.y, maxPower.y)};
}

Vec2 directionOrZero(Vec2 from, Vec2 to) {
    Vec2 d = to - from;
    float l = d.length();
    return l < kNoDirection ? Vec2{} : d / l;
}

Vec2 aimPoint(Vec2 ball, Vec2 pocket) { return ball + directionOrZero(ball, pocket); }

float calculatePower(Vec2 a, Vec2 b) { return std::min(Vec2::distance(a, b), kComputerPowerCap); }

Vec2 atLeast(Vec2 impulse, float minLength) {
    float l = impulse.length();
    return l < kNoDirection || l >= minLength ? impulse : impulse * (minLength / l);
}

float aimZoomTarget(Vec2 p, float a, float screenAspect) {
    float b = a * screenAspect;
    float size = a;
    // Sideways the margin is 1.5 and the overshoot counts double; up and down the test uses
    // a margin of 1.5 but the amount is measured from 1, so the last half unit does not zoom.
    if (p.x < 1.5f - b) size += 2 * (1.5f - b - p.x);
    else if (p.x > b - 1.5f) size += 2 * (p.x - (b - 1.5f));
    else if (p.y < 1.5f - a) size += 1 - a - p.y;
    else if (p.y > a - 1.5f) size += p.y - (a - 1);
    return size;
}

std::optional<size_t> nearestIndex(const std::vector<Vec2>& points, Vec2 target) {
    std::optional<size_t> best;
    float bestD = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        float d = (points[i] - target).sqrLength();
        if (!best || d < bestD) {
            best = i;
            bestD = d;
        }
    }
    return best;
}

}  // namespace fo::game::pool
