// Inside the physics module only: what a joint type is given to make its Box2D joint.
#pragma once

#include <box2d/box2d.h>

#include "engine/physics2d/joint2d.hpp"

namespace fo {

// Box2D's body A is the connected body (or the ground), body B is the joint's own body,
// so angles read as ours relative to the connected one.
struct Joint2D::Ends {
    b2World* world = nullptr;
    b2Body* connected = nullptr;
    b2Body* own = nullptr;
    b2Vec2 connectedAnchor;  // world
    b2Vec2 anchor;           // world
    bool collide = false;
};

}  // namespace fo
