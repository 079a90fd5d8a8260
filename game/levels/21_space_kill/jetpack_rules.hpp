// The numbers of the jetpack runner that are rules rather than looks: what a coin and a hit
// are worth, how a count never drops below nothing, how the scenery's legs and the spawner
// speed up (and the floors they stop at, so a long match stays playable), who wins, and how
// sure the computer is of each thing it meets at each difficulty.
#pragma once

#include <algorithm>

#include "game/base/enums.hpp"

namespace fo::game::jetpack {

// A coin taken, an obstacle or rocket hit.
inline constexpr int kCoinValue = 1;
inline constexpr int kHitValue = -5;
// A side's count after `value`: never below 0.
constexpr int addToCount(int count, int value) { return std::max(0, count + value); }

// Each rider falls toward its own deck this hard (units per second squared): its climb of
// 2 units a second is undone in about half a second once the side lets go.
inline constexpr float kRiderGravityScale = 0.4f;
inline constexpr float kRiderGravity = kRiderGravityScale * 9.81f;

// The match's length in seconds (the controller's default).
inline constexpr int kWinTimer = 45;

// One leg of a lane's scroll carries its scenery this far.
inline constexpr float kLegDistance = 32.4f;
// The first leg's length in seconds: Hard's scroll starts faster.
inline constexpr float kFirstLeg = 6.0f;
inline constexpr float kHardFirstLeg = 3.5f;
constexpr float firstLeg(Difficulty d) { return d == Difficulty::Hard ? kHardFirstLeg : kFirstLeg; }
// Each leg is this much shorter than the last, down to the floor: without one, Hard's legs
// reach nothing before its 45 s are up and the scroll would restart every frame.
inline constexpr float kLegShrink = 0.15f;
inline constexpr float kLegFloor = 1.0f;
constexpr float nextLeg(float leg) { return std::max(kLegFloor, leg - kLegShrink); }

// The spawner speeds up once as play starts and again with each of red's legs.
inline constexpr float kSpawnChange = 0.2f;
// Seconds between hurdle pairs never go below this: a pair every frame would fill the lane.
inline constexpr float kSpawnTimeFloor = 0.3f;
struct SpawnPace {
    float spawnTime;       // seconds between hurdle pairs
    float rocketSpeedDiv;  // a rocket's unit step takes rocketSpeed / rocketSpeedDiv seconds
};
constexpr SpawnPace changeOverTime(SpawnPace p, float change) {
    return {std::max(kSpawnTimeFloor, p.spawnTime - change / 5), p.rocketSpeedDiv + 2 * change};
}

// Rockets: the first pair this long after play starts; each shows its warning this long
// before it flies.
inline constexpr float kFirstRocketAfter = 3.5f;
inline constexpr float kRocketWarning = 2.0f;

// Equal counts, 0 : 0 included, go to blue.
constexpr Player winnerOf(int redCount, int blueCount) {
    return blueCount < redCount ? Player::Player1 : Player::Player2;
}

// Whether the computer reads the next thing right, by its count of things queued so far,
// before the chance of 1 in 3 it takes otherwise. Over many things: Easy right two times in
// three, Medium seven in nine, Hard always.
enum class Exactness { Exact, Chance };
constexpr Exactness exactnessFor(Difficulty d, int queued) {
    switch (d) {
        case Difficulty::Easy: return queued % 2 == 0 ? Exactness::Exact : Exactness::Chance;
        case Difficulty::Medium: return queued % 3 != 0 ? Exactness::Exact : Exactness::Chance;
        case Difficulty::Hard: return Exactness::Exact;
    }
    return Exactness::Exact;
}
inline constexpr float kChanceOfExact = 1.0f / 3.0f;

}  // namespace fo::game::jetpack
