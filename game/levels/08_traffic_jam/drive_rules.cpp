/*
 * Pure functions without shared state: results depend on the arguments alone, and callers store
 * what comes back.
 */
#include "game/levels/08_traffic_jam/drive_rules.hpp"

#include <algorithm>
#include <cmath>

namespace fo::game::drive_rules {

// A step of 0.02 gives a share of 0.01, so speed 10 at full stick moves 0.1.
Vec2 stepOffset(Vec2 move, float speed, float step) { return move * (speed * mathf::clamp01(step * 0.5f)); }

float tiltTarget(Vec2 axes) {
    const float h = axes.x, v = axes.y;
    if (v > kTiltDeadZone) {
        const float a = std::atan2(v, h) * kRad2Deg;  // 0..180
        return -std::min(a, kMaxTilt);
    }
    if (v < -kTiltDeadZone) {
        const float a = std::atan2(v, h) * kRad2Deg;  // -180..0
        // Straight down is -90 and gives 15; only angles from -15 to 0 pass through with their
        // sign turned.
        return a >= -kMaxTilt ? -a : kMaxTilt;
    }
    return 0;
}

float tiltToward(float current, float target, float frameTime) {
    return mathf::lerp(current, target, mathf::clamp01(frameTime * kTiltRate));
}

int hurt(int health, int damage) { return std::max(0, health - damage); }

Vec2 apartNormal(Vec2 normal, Vec2 redAt, Vec2 blueAt) {
    const Vec2 apart = redAt - blueAt;
    if (normal.sqrLength() < kEpsilon * kEpsilon) {
        if (apart.sqrLength() < kEpsilon * kEpsilon) return {0, -1};
        return apart.normalized();
    }
    const Vec2 n = normal.normalized();
    return Vec2::dot(n, apart) < 0 ? -n : n;
}

WaypointStep towardWaypoint(Vec2 from, const std::vector<Vec2>& waypoints, int index, float maxStep) {
    if (waypoints.empty()) return {from, index};
    const int count = static_cast<int>(waypoints.size());
    int i = mathf::mod(index, count);
    const Vec2 target = waypoints[static_cast<size_t>(i)];
    const Vec2 at = Vec2::moveTowards(from, target, std::max(0.0f, maxStep));
    // Tested after the move, so arriving and choosing the next waypoint happen in one call.
    if (Vec2::distance(at, target) < kWaypointReach) i = (i + 1) % count;
    return {at, i};
}

float scrolled(float offset, float by, float tile) {
    if (!(tile > 0)) return 0;
    float s = std::fmod(offset + by, tile);
    if (s < 0) s += tile;
    // Adding tile to a tiny negative remainder can round to tile itself, which would break the
    // result < tile rule.
    return s >= tile ? 0 : s;
}

}  // namespace fo::game::drive_rules
