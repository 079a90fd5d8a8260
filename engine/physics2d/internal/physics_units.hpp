// The one place where our units meet Box2D's. World units are metres on both sides, so
// positions pass through unscaled; our public angles are degrees, Box2D's are radians.
#pragma once

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/math.hpp"

namespace fo::phys {

// Metres per world unit. The games are laid out in metres, which is also the scale Box2D
// is tuned for (objects of 0.1 to 10 m), so nothing is scaled.
inline constexpr float kMetresPerUnit = 1.0f;

inline b2Vec2 toB2(Vec2 v) { return {v.x * kMetresPerUnit, v.y * kMetresPerUnit}; }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x / kMetresPerUnit, v.y / kMetresPerUnit}; }
inline float toB2Angle(float degrees) { return degrees * kDeg2Rad; }
inline float fromB2Angle(float radians) { return radians * kRad2Deg; }
// The z rotation a Box2D rotation stands for, from the sine and cosine Box2D already keeps,
// so writing poses back costs no trigonometry: the half-angle forms of cos and sin.
inline Quat zRotation(const b2Rot& r) {
    float w = std::sqrt(std::max(0.0f, 0.5f * (1 + r.c)));
    float z = std::sqrt(std::max(0.0f, 0.5f * (1 - r.c)));
    return {0, 0, r.s < 0 ? -z : z, w};
}
// Lengths (radii, distances) and the quantities that scale with them.
inline float toB2Length(float units) { return units * kMetresPerUnit; }
inline float fromB2Length(float metres) { return metres / kMetresPerUnit; }

}  // namespace fo::phys
