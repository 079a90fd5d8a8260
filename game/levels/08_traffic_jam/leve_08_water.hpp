// On each water patch beside the road: the computer's car driving (or pushed) into it is
// out at once and sinks. The players' cars see to their own water, so each car is taken by
// the water once, by one handler.
#pragma once

#include <string>

#include "engine/physics2d/physics2d.hpp"

namespace fo::game {

class Level_08;

class Leve_08_Water : public Component, public CollisionListener2D {
public:
    // The computer's car above this line sinks up the screen, below it down.
    static constexpr float kSinkUpAbove = 0.5f;

    Handle<Level_08> _script;

    void onTriggerEnter2D(Collider2D& other) override;
    std::string typeName() const override { return "Leve_08_Water"; }
};

}  // namespace fo::game
