// On each traffic car: against the computer, the computer's car crashing into this one
// costs it 25, every crash (its car has no crash lock); the players' cars see to their own
// crashes.
#pragma once

#include <string>

#include "engine/physics2d/physics2d.hpp"

namespace fo::game {

class Level_08;

class Level_08_Traffic : public Component, public CollisionListener2D {
public:
    Handle<Level_08> _script;

    void onCollisionEnter2D(const Collision2D& collision) override;
    std::string typeName() const override { return "Level_08_Traffic"; }
};

}  // namespace fo::game
