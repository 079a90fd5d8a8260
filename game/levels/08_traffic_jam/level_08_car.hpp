// What the two player-driven cars share: a floating joystick (or the side's keys and pad)
// read every frame, the body leaning toward the way the stick pushes, the car moved every
// physics step while the road runs and the cars are not locked after a ram, and a traffic
// crash that costs health behind the car's own crash lock. The red and the blue car differ
// in their locks and in what else a crash or the water does to them (Level_08_RedCar,
// Level_08_BlueCar).
#pragma once

#include <string>

#include "engine/effects/particle_system.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/ui/joystick.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_08;

class Level_08_Car : public Component, public CollisionListener2D {
public:
    static constexpr int kCrashDamage = 25;
    // A car in the water below this line sinks down the screen, above it up.
    static constexpr float kSinkDownBelow = 0.35f;

    // --- Scene values, set by the builder ---------------------------------------------------
    Handle<Rigidbody2D> rb;
    Handle<Joystick> _joystick;
    Handle<Level_08> _script;
    float speed = 8;
    int carHealth = 100;
    Handle<ParticleSystem> colParticle;         // the crash sparks
    Handle<ParticleSystem> carDestroyParticle;  // the wreck's smoke
    Vec2 move;                                   // the axes read this frame
    float alph = 0;                              // the damage overlay's alpha

    bool isRedCar() const { return red_; }
    bool isOut() const;
    // Whether this car went into the water this match (it sinks once).
    virtual bool inWater() const = 0;
    float tilt() const { return tilt_; }

    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter2D(const Collision2D& collision) override;
    void onTriggerEnter2D(Collider2D& other) override;
    void inspect(Inspector& out) const override;

protected:
    explicit Level_08_Car(bool red) : red_(red), keys_(red) {}

    Level_08* game() const;
    // Nothing more happens to a car once the match is decided.
    bool decided() const;
    // A crash into a traffic car, already past the decision check.
    virtual void onTrafficCrash() = 0;
    // Meeting the other car, already past the decision check.
    virtual void onOtherCar(const Collision2D& collision) = 0;
    // The crash that counts: the sound and haptic, the health, the sparks (the wreck's smoke
    // when out), the dents, and the win test.
    void countCrash();
    // Into the water: the splash; on the car's first entry of the match the health gone,
    // the sinking and the win test.
    void enterWater();
    // True once, for the first entry: the car's own water lock.
    virtual bool firstWaterEntry() = 0;

private:
    Vec2 readAxes();

    bool red_;
    SideKeys keys_;
    float tilt_ = 0;
};

}  // namespace fo::game
