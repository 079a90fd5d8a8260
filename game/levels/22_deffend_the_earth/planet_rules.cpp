/*
 * Holds the match's arithmetic as plain functions and one small schedule, with no clock of its
 * own: callers pass in times, counts and angles. The schedule must be started before it is
 * advanced, or old steps carry over.
 */
#include "game/levels/22_deffend_the_earth/planet_rules.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/math.hpp"

namespace fo::game::defence {

int requirementFor(Difficulty d) {
    switch (d) {
        case Difficulty::Medium: return 40;
        case Difficulty::Hard: return 60;
        default: return 30;
    }
}

float computerTurnRate(Difficulty d) {
    switch (d) {
        case Difficulty::Medium: return 1.9f;
        case Difficulty::Hard: return 2.2f;
        default: return 1.7f;
    }
}

float flightTime(float distance, float speed) {
    // Written so that a speed that is not a number is raised as well.
    return distance / (speed > kSlowestMissile ? speed : kSlowestMissile);
}

void LaunchSchedule::start(float startSpeed, float minWait, float maxWait, bool* clamped) {
    speedCounter = spawnCounter = 1;
    // The negated test also catches a speed that is not a number; exactly 0.05 counts as low too.
    const bool low = !(startSpeed > kSlowestMissile);
    if (clamped) *clamped = low;
    speed = low ? kSlowestMissile : startSpeed;
    wait = {minWait, maxWait};
}

void LaunchSchedule::advance(float elapsed) {
    const float t = std::fabs(elapsed);
    // A late call catches up one step at a time: at 25 seconds the first call gives 3.2, a second
    // 3.4, and a third changes nothing.
    if (t / speedChangeTime > float(speedCounter)) {
        ++speedCounter;
        speed += speedChangeValue;
    }
    if (t / spawnChangeTime > float(spawnCounter)) {
        ++spawnCounter;
        wait.first = std::max(shortestWait, wait.first - spawnChangeValue);
        wait.second = std::max(longestWaitFloor, wait.second - spawnChangeValue);
    }
}

Outcome outcomeOf(int red, int blue, int need) {
    const bool r = red >= need, b = blue >= need;
    if (!r && !b) return Outcome::None;
    // With 30 needed, 31 to 30 names red and 31 to 31 is a draw.
    if (r && b) return red == blue ? Outcome::Draw : (red > blue ? Outcome::Red : Outcome::Blue);
    return r ? Outcome::Red : Outcome::Blue;
}

bool sameAngle(float a, float b) { return std::fabs(mathf::deltaAngle(a, b)) <= kAngleTolerance; }

float turnToward(float current, float target, float fraction) {
    if (sameAngle(current, target)) return 0;
    return mathf::deltaAngle(current, target) * std::clamp(fraction, 0.0f, 1.0f);
}

}  // namespace fo::game::defence
