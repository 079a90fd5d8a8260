// A hammer's head, with its trigger. A nail that comes into it while its side is the
// hammerer is driven in, once however often the head touches it: the side scores a hit,
// the splash plays where the nail is and the nail shows driven in. One stroke may drive
// several nails. A hammer whose side places (hidden, its trigger off) drives nothing, and
// nothing is driven once the match is decided.
#pragma once

#include <string>

#include "engine/effects/particle_system.hpp"
#include "engine/core/component.hpp"
#include "engine/physics2d/collision_listener2d.hpp"

namespace fo::game {

class Level_17;
class Level17_Player;

class Level_17_Hammer : public Component, public CollisionListener2D {
public:
    Handle<Level_17> _script;
    // The hand this head belongs to; whose side it is, the hammer keeps itself.
    Handle<Level17_Player> _player;
    bool isRed = true;
    Handle<ParticleSystem> splash;
    int hits = 0;

    void onTriggerEnter2D(Collider2D& other) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_17_Hammer"; }
};

}  // namespace fo::game
