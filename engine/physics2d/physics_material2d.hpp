// Surface properties of a collider. Box2D mixes two touching surfaces as the square root of
// the product of frictions and the larger bounciness, so a bouncy ball bounces off any floor.
#pragma once

namespace fo {

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;  // 0: no rebound, 1: rebounds at the speed it arrived

    // Throws std::invalid_argument naming `owner` when a value is negative or not finite.
    void validate(const char* owner) const;
};

}  // namespace fo
