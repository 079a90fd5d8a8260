// The numbers the dragon feeding is played by, and the one piece of arithmetic its balls use
// to turn at a surface. Kept apart from the components so tests and the scene read the same
// values.
#pragma once

#include "engine/core/math.hpp"

namespace fo::game::dragons {

// A side with this many points or more wins at the next ball that comes in.
inline constexpr int kPointsToWin = 50;
// A ball of the dragon's own colour, and one of the other colour.
inline constexpr int kOwnBallPoints = 2;
inline constexpr int kOtherBallPoints = -1;

// The bite: a lunge there and back, each way this long; the flame comes halfway.
inline constexpr float kLungeTime = 0.3f;
inline constexpr float kBiteTime = 2 * kLungeTime;
inline constexpr float kFlameDelay = 0.3f;
// A ball whose collider comes this close to the mouth during a bite is swallowed.
inline constexpr float kMouthReach = 1.6f;
// A swallowed ball flies into the mouth, and is gone just after it arrives.
inline constexpr float kSwallowTime = 0.1f;
inline constexpr float kSwallowedGoneAfter = 0.11f;
// A "+2" or "-1" drifts toward its dragon's line for this long, then goes.
inline constexpr float kPopupTime = 0.5f;

// The opening burst: this many of each colour, one every `kSpawnGap`; afterwards each
// colour's owed replacement comes at most once per two gaps.
inline constexpr int kOpeningPairs = 7;
inline constexpr float kSpawnGap = 0.1f;

// The balls' speed once they start (the class's own default is lower).
inline constexpr float kBallSpeed = 7;

// The computer bites blindly, once every this many seconds.
inline constexpr float kEasyBiteEvery = 2.4f;
inline constexpr float kMediumBiteEvery = 1.5f;
inline constexpr float kHardBiteEvery = 0.7f;

// The physics layer the balls are on: what a bite looks for.
inline constexpr int kBallLayer = 8;

// A ball's new direction after touching a surface whose normal points from the surface
// toward the ball: mirrored and made unit length when it was heading into the surface; kept
// as it is when it was already leaving (hit from behind, or by a dragon lunging after it),
// so a ball never turns back into what it just left.
inline Vec2 turnedAt(Vec2 direction, Vec2 normal) {
    const Vec2 n = normal.normalized();
    const float into = Vec2::dot(direction, n);
    if (!(into < 0)) return direction;
    Vec2 mirrored = direction - n * (2 * into);
    Vec2 unit = mirrored.normalized();
    return unit == Vec2{} ? direction : unit;
}

}  // namespace fo::game::dragons
