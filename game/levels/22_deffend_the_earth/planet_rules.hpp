// The numbers of planet defence that need no scene: how the launches speed up and come
// closer together, how long a missile flies, who a pair of counts names, and how the
// computer's arm closes on its target. Kept apart so they can be tested on a fake clock.
#pragma once

#include <optional>
#include <utility>

#include "game/base/enums.hpp"

namespace fo::game::defence {

// Blocks needed to win at each difficulty (also in the two-player match).
int requirementFor(Difficulty d);
// The computer arm's turn rate at each difficulty.
float computerTurnRate(Difficulty d);

// The slowest a missile may fly: a lower speed in the scene is raised to this.
inline constexpr float kSlowestMissile = 0.05f;
// Seconds a missile takes to come in from `distance` at `speed` (speed clamped above).
float flightTime(float distance, float speed);

// The launcher's pace: the missile speed and the range of waits between launches, stepped
// up as play goes on. `advance` is asked once per launch with the seconds since the start.
struct LaunchSchedule {
    float speedChangeTime = 10, speedChangeValue = 0.2f;
    float spawnChangeTime = 15, spawnChangeValue = 0.1f;
    float shortestWait = 0.2f, longestWaitFloor = 0.4f;

    int speedCounter = 1, spawnCounter = 1;
    float speed = 3;
    std::pair<float, float> wait{1, 2};

    // Starts over at `startSpeed` with waits between `minWait` and `maxWait`. A speed at or
    // below zero is raised to the slowest and says so in `clamped`.
    void start(float startSpeed, float minWait, float maxWait, bool* clamped = nullptr);
    // One launch at `elapsed` seconds: at most one speed step and one wait step.
    void advance(float elapsed);
};

// Who the counts name once a side may have reached `need`: nothing while neither has,
// the first (or the higher) to get there, and a draw when both stand level at or past it.
enum class Outcome { None, Red, Blue, Draw };
Outcome outcomeOf(int red, int blue, int need);

// The computer's arm: the signed turn (degrees) this frame toward `target` from `current`,
// the shorter way round, a fraction of the gap clamped to 0..1; none within the tolerance.
inline constexpr float kAngleTolerance = 0.5f;
float turnToward(float current, float target, float fraction);
bool sameAngle(float a, float b);

}  // namespace fo::game::defence
