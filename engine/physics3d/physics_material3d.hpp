// How a 3D collider's surface meets another: friction and bounciness. Two surfaces combine
// by multiplying (a frictionless side makes the pair frictionless).
#pragma once

namespace fo {

struct PhysicsMaterial3D {
    float friction = 0.5f;
    float restitution = 0.0f;     // 0: no bounce, 1: all of it
    float rollingFriction = 0.0f;  // slows a rolling round thing down; 0 lets it roll on
};

}  // namespace fo
