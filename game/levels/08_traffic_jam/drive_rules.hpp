// The arithmetic of the car clash, apart from the scene so each rule can be checked on its
// own: how far a steered car goes in a physics step, the angle its body leans to, what a
// crash leaves of its health, the direction a ram pushes the cars apart, the computer's
// step along its waypoints and the road's scroll.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.hpp"

namespace fo::game::drive_rules {

// A stick leaned further than this up or down the screen tilts the car.
inline constexpr float kTiltDeadZone = 0.35f;
// The steepest lean of a car's body, degrees.
inline constexpr float kMaxTilt = 15;
// How quickly the body turns toward its lean: this many times the frame time, as a share.
inline constexpr float kTiltRate = 10;
// The computer's car is on its waypoint when closer than this.
inline constexpr float kWaypointReach = 0.1f;

// The travel of one physics step for the axes `move` (screen terms, each -1..1) at `speed`:
// speed × move × clamp(step × 0.5, 0, 1).
Vec2 stepOffset(Vec2 move, float speed, float step);

// The angle, degrees counter-clockwise, the body leans to for stick axes (h, v). A car faces
// -x, so pushing up the screen leans its nose up (clockwise) and pushing down leans it down.
float tiltTarget(Vec2 axes);
// One frame's turn from `current` toward `target`.
float tiltToward(float current, float target, float frameTime);

// Health after a crash that costs `damage`: never below 0.
int hurt(int health, int damage);
// A car with no health left is out of the match.
inline bool isOut(int health) { return health <= 0; }

// The contact normal of a ram, turned if need be so it points from the blue car to the red
// one: red is pushed along it and blue against it, so they part. A normal too short to have
// a direction is replaced by the line between the cars (or straight down the screen for
// cars on the same spot).
Vec2 apartNormal(Vec2 normal, Vec2 redAt, Vec2 blueAt);

// One step along a waypoint loop: `from` moves straight toward the waypoint at `index`
// (taken modulo the list's length) by at most `maxStep`, landing on it when closer; once
// within kWaypointReach the index moves on to the next waypoint, round to the first after
// the last. An empty list leaves both as they are.
struct WaypointStep {
    Vec2 position;
    int index = 0;
};
WaypointStep towardWaypoint(Vec2 from, const std::vector<Vec2>& waypoints, int index, float maxStep);

// The road's scroll after moving on by `by`, within one tile: 0 <= result < tile (a tile of
// no length does not scroll).
float scrolled(float offset, float by, float tile);

}  // namespace fo::game::drive_rules
