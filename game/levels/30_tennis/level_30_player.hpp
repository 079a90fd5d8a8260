// A player: a body that falls under gravity and only ever jumps, holding its racket in
// front of it. Every jump starts from a standstill, so taps in the air climb higher (there
// is no ground check; the computer relies on it). A return swings the racket a few degrees
// and back.
#pragma once

#include <string>

#include "engine/effects/particle_system.hpp"
#include "engine/physics2d/rigidbody2d.hpp"

namespace fo::game {

class Level_30;

class Level_30_Player : public Component {
public:
    bool isRed = true;
    Handle<Level_30> level;
    Handle<Rigidbody2D> rb;
    Handle<ParticleSystem> jumpEffect;
    Handle<GameObject> racket;
    // Where the body stands when a match starts.
    Vec2 startPosition;
    int jumps = 0;

    // What the side's jump button calls (with false); nothing once the match is over.
    void Jump(bool isAi);
    // The racket's swing after a hit or a serve, with its sound.
    void ShootEffect();
    // The racket back at rest, no swing running.
    void RestRacket();
    void PutOnStart();

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_30_Player"; }
};

}  // namespace fo::game
