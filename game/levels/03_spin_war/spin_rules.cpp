/*
 * Turns axes, positions and speeds into velocities, push directions and knock sizes without
 * keeping any state. Both divisions by a length come after a kSamePlace test, so coinciding points
 * never produce NaN.
 */
#include "game/levels/03_spin_war/spin_rules.hpp"

namespace fo::game::spin_rules {

Vec2 steered(Vec2 axes, float movementSpeed, float step) { return axes * (movementSpeed * step); }

Vec2 drift(Vec2 from, Vec2 target, float speed, float step, bool unnormalised) {
    const Vec2 toward = target - from;
    const float length = toward.length();
    if (length < kSamePlace) return {0, 0};
    // From {3, 4} to the origin the unit vector is {-0.6, -0.8}, the raw offset five times that.
    const Vec2 along = unnormalised ? toward : toward * (1 / length);
    return along * (speed * step);
}

Vec2 pushApart(Vec2 self, Vec2 other, bool selfIsRed) {
    const Vec2 away = self - other;
    const float length = away.length();
    if (length < kSamePlace) return selfIsRed ? Vec2{0, -1} : Vec2{0, 1};
    return away * (1 / length);
}

float knockBack(bool selfSteered, bool otherSteered, float simpleForce, float joystickForce) {
    return !selfSteered && otherSteered ? joystickForce : simpleForce;
}

}  // namespace fo::game::spin_rules
