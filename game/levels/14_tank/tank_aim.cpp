/*
 * Angle formulas based on atan2, with zero meaning a hull or barrel at its drawn heading.
 */
#include "game/levels/14_tank/tank_aim.hpp"

#include <cmath>

namespace fo::game::tank_aim {

float hullAngle(Vec2 stick) { return std::atan2(-stick.x, stick.y) * kRad2Deg; }

float gunAngle(Vec2 stick, bool red) {
    return (red ? std::atan2(-stick.x, stick.y) : std::atan2(stick.x, -stick.y)) * kRad2Deg;
}

Vec2 barrelDirection(float degrees, bool red) { return Vec2{0, red ? 1.0f : -1.0f}.rotated(degrees); }

// The added 90 makes zero mean straight down: a target at (0, -1) gives -90 + 90 = 0.
float computerGunAngle(Vec2 toTarget) {
    const Vec2 d = toTarget.normalized();
    return std::atan2(d.y, d.x) * kRad2Deg + 90;
}

// At exactly `keep` it backs away.
Vec2 computerVelocity(Vec2 from, Vec2 target, float speed, float keep) {
    const Vec2 d = (target - from).normalized();
    return Vec2::distance(from, target) > keep ? d * speed : d * -speed;
}

}  // namespace fo::game::tank_aim
