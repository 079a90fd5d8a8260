// The computer's car: it loops a fixed list of waypoints in blue's half, one list and one
// speed per difficulty (2, 3 and 3.5 units a second), from two seconds after the mode was
// chosen (the countdown and half a second more) until it is stopped or the match is
// decided. It does not steer round the traffic: each crash into a traffic car costs it 25
// (the traffic car sees to that), and water ends it at once (the water sees to that).
#pragma once

#include <string>
#include <vector>

#include "engine/effects/particle_system.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_08;

class Level_08_Ai_new : public ComputerPlayer {
public:
    // After the countdown, this much more before the car sets off.
    static constexpr float kStartAfterCountdown = 0.5f;
    static constexpr float kEasySpeed = 2, kMediumSpeed = 3, kHardSpeed = 3.5f;

    // --- Scene values, set by the builder ---------------------------------------------------
    Handle<Level_08> _script;
    int health = 100;
    Handle<ParticleSystem> colParticle;
    Handle<ParticleSystem> carDestroyParticle;
    std::vector<Vec2> waypointsEasy, waypointsMedium, waypointsHard;
    Handle<GameObject> AiCar;
    Handle<Rigidbody2D> rb;

    int currentWaypointIndex = 0;
    float alph = 0;  // the car's damage overlay

    // Called at the mode choice: the car sets off once the countdown and half a second more
    // have passed.
    void MakeMove();
    // One physics step of driving, by difficulty; nothing once stopped or decided.
    void _MakeMove();
    void MoveTowardWayPoint(const std::vector<Vec2>& waypoints, float speed);
    void MakeRandomMove();
    void MakeMediumMove();
    void MakeHardMove();

    static float speedFor(Difficulty d);
    const std::vector<Vec2>& waypointsFor(Difficulty d) const;
    bool driving() const { return driving_; }
    // Whether the car went into the water this match (it sinks once).
    bool inWater() const { return inWater_; }
    // The water takes the car: true the first time only.
    bool takeWater();

    void awake() override;
    void fixedUpdate() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_08_Ai_new"; }

private:
    bool mayDrive() const;

    bool driving_ = false;
    bool inWater_ = false;
    float tilt_ = 0;
};

}  // namespace fo::game
