// A shell in flight. Fired toward a point in front of the muzzle, it flies straight at its
// speed. On a tank other than the one that fired it: the hit sound, an impact burst, one
// hit point and a puff more smoke on that tank, and the camera shakes. On an obstacle, a
// wall or another shell: the wall sound and an impact burst. Either way the shell is gone.
// One that meets nothing for three seconds, or is somehow past the walls, is dropped; once
// the match is decided a shell that strikes anything just vanishes.
#pragma once

#include <string>

#include "engine/effects/particle_settings.hpp"
#include "engine/physics2d/physics2d.hpp"

namespace fo::game {

class Level_14;
class Level_14_Tank;

class Level_14_Ball : public Component, public CollisionListener2D {
public:
    static constexpr float kLifetime = 3;

    Handle<Rigidbody2D> rb;
    float speed = 20;
    bool isFire = false;
    ParticleSettings hitParticles;  // the impact burst
    Handle<Level_14> level;
    // The tank that fired it, which it passes through.
    Handle<Level_14_Tank> owner;

    // Turns the shell to fly from where it is toward `dirPoint`, and sends it.
    void Fired(Vec2 dirPoint);
    void SpawnHitParticles();
    // What striking something does: on a tank (none for anything else) the hit point, the
    // smoke and the shake; the sound and the burst either way; then the shell is gone. Once
    // the match is decided, only the last.
    void Strike(Level_14_Tank* tank);
    float age() const { return age_; }
    bool spent() const { return spent_; }

    void update() override;
    void onTriggerEnter2D(Collider2D& other) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_14_Ball"; }

private:
    void fly();
    // Gone at the end of the frame, and meets nothing more meanwhile.
    void vanish();
    void play(const Level_14& game, bool struckTank) const;

    float age_ = 0;
    bool spent_ = false;
};

}  // namespace fo::game
