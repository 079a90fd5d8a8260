/*
 * Stateless rules of a rally: results depend only on the arguments and the header's constants. The
 * lower half is negative y, so a lower-half shot travels toward positive y. Near-zero lengths and
 * slopes are caught before dividing.
 */
#include "game/levels/02_ping_pong/table_math.hpp"

#include <algorithm>
#include <cmath>

namespace fo::game::table {

Scorer exitScorer(Vec2 at) {
    // Strict on both sides: a ball at exactly x = 9 counts as off the table.
    bool onTable = at.x > -kScoringHalfWidth && at.x < kScoringHalfWidth;
    if (at.y < -kExitY) return onTable ? Scorer::Blue : Scorer::Red;
    if (at.y > kExitY) return onTable ? Scorer::Red : Scorer::Blue;
    return Scorer::None;
}

float hitSpeed(float normalSpeed, float maxSpeed, float trackedSpeed) {
    // Keeps std::clamp's bounds in order if maxSpeed is below normalSpeed. With 10 and 20, a bat
    // at 8 gives 10 + 0.65 * 8 = 15.2.
    float ceiling = std::max(normalSpeed, maxSpeed);
    return std::clamp(normalSpeed + kBatSpeedShare * trackedSpeed, normalSpeed, ceiling);
}

Vec2 normalizedOrZero(Vec2 v) {
    float l = v.length();
    return l > 1e-6f ? v / l : Vec2{};
}

Vec2 aimAtFarEnd(Vec2 direction, bool lowerHalf) {
    Vec2 d = direction;
    // Mirrored first, then bounded: {0.8, -0.6} from the lower half becomes {0.8, 0.6}, then {0.3,
    // 0.7}.
    if (lowerHalf ? d.y < 0 : d.y > 0) d.y = -d.y;
    d.x = std::clamp(d.x, -kMaxSideways, kMaxSideways);
    d.y = lowerHalf ? std::clamp(d.y, kMinForward, 1.0f) : std::clamp(d.y, -1.0f, -kMinForward);
    return d;
}

Vec2 crossingAt(Vec2 from, Vec2 direction, float lineY) {
    if (std::fabs(direction.y) < 1e-6f) return from;
    float t = (lineY - from.y) / direction.y;
    if (t < 0) return from;
    return from + direction * t;
}

bool bounceDue(Vec2 ball, Vec2 bounce, Vec2 direction) {
    if (Vec2::distance(ball, bounce) <= kBounceReach) return true;
    return Vec2::dot(ball - bounce, direction) >= 0;
}

float heightScale(float distance, float maxDistance) {
    if (maxDistance < kShortestFlight) return 1;
    return kLowScale + kScaleSpan * distance / maxDistance;
}

}  // namespace fo::game::table

namespace fo::game::table {

Vec2 easeToward(Vec2 from, Vec2 to, float rate, float dt) {
    if (from == to) return to;
    return from + (to - from) * std::clamp(rate * dt, 0.0f, 1.0f);
}

}  // namespace fo::game::table
