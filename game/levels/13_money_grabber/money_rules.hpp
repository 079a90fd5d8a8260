// The numbers the money grab is played by, and the small pieces of arithmetic its lines and
// its spawner use: the pull of one elastic line, the look a line takes from how its dot
// moved, where on the table a new piece may appear, and how fast the computer reacts.
// Kept apart from the components so tests and the scene read the same values.
#pragma once

#include <cmath>
#include <optional>

#include "engine/core/math.hpp"
#include "game/base/enums.hpp"

namespace fo::game::money {

// The first side to bank this much wins at once.
inline constexpr int kWinCount = 30;
// What a coin and a banknote are worth.
inline constexpr int kCoinValue = 1;
inline constexpr int kCashValue = 5;

// Spawning: the first piece this long after the countdown, then one every kSpawnEvery while
// fewer than kMaxMoney lie on the table; a full table is looked at again after kFullRetry.
inline constexpr float kFirstSpawn = 1;
inline constexpr float kSpawnEvery = 3;
inline constexpr float kFullRetry = 2;
inline constexpr int kMaxMoney = 4;
inline constexpr float kCashChance = 0.25f;
// A new piece lies this far from the spawner, at most: a point of the unit disc scaled by a
// factor from kSpawnNear to kSpawnFar.
inline constexpr float kSpawnNear = 1;
inline constexpr float kSpawnFar = 4;

// The pieces' sizes: a coin's radius, a banknote's full size, and the farthest any part of a
// piece reaches from its centre (half a banknote's diagonal).
inline constexpr float kCoinRadius = 0.35f;
inline constexpr Vec2 kCashSize{1.4f, 0.7f};
inline constexpr float kPieceReach = 0.79f;

// A line's pull: the money's dragSpeed times the line's length over the controller's
// distanceMultiplier; a finger's line shorter than kDeadZone pulls nothing.
inline constexpr float kDragSpeed = 2;
inline constexpr float kDistanceMultiplier = 2;
inline constexpr float kDeadZone = 0.5f;
// Linear drag of a piece while a line holds it, and once let go.
inline constexpr float kHeldDrag = 0.5f;
inline constexpr float kLooseDrag = 2;

// A banknote held by more than one line for over kTearAfter seconds tears when the
// squared length of their summed pull is below kNullVelocity.
inline constexpr float kTearAfter = 0.6f;
inline constexpr float kNullVelocity = 40;
// A torn note's pieces show this long before it is cleared away.
inline constexpr float kTornFor = 0.9f;

// Banking: the piece flies to the slot kToSafeDelay after entering the safe, over
// kFlyTime, fading to kFlyAlpha and shrinking by kFlyShrink; the safe pulses meanwhile.
inline constexpr float kToSafeDelay = 0.1f;
inline constexpr float kFlyTime = 0.6f;
inline constexpr float kFlyAlpha = 0.4f;
inline constexpr float kFlyShrink = 0.5f;
inline constexpr float kPulseTime = 0.3f;
inline constexpr float kPulseScale = 1.1f;
inline constexpr float kSlotPulseAlpha = 0.6f;

// The safes: each is this big, and stands `bannerSize` in from its edge (red's below, as
// bannerSize - half the view's height; blue's a third of it from the top).
inline constexpr Vec2 kSafeSize{4, 1};
inline constexpr float kBannerSize = 1.5f;

// The computer: its quick reaction and its slow one (seconds), and how fast its dot drifts
// to the blue slot (a fraction of the way a second).
inline constexpr float kFastMin = 0.7f, kFastMax = 1.0f;
inline constexpr float kSlowMin = 1.0f, kSlowMax = 1.5f;
inline constexpr float kAIMoveSpeed = 1.5f;

// Below this a vector has no direction: it normalises to zero, never to NaN.
inline constexpr float kNoDirection = 1e-6f;

inline Vec2 direction(Vec2 v) {
    const float l = v.length();
    return l < kNoDirection ? Vec2{} : v / l;
}

// The velocity one line gives its money: towards the dot, as fast as the line is long (with
// the default speeds). `deadZone` is 0 for the computer's lines.
inline Vec2 pull(Vec2 hand, Vec2 dot, float dragSpeed, float distanceMultiplier, float deadZone) {
    const Vec2 towards = dot - hand;
    const float d = towards.length();
    if (d <= deadZone || distanceMultiplier <= 0) return {};
    return direction(towards) * (dragSpeed * d / distanceMultiplier);
}

// The colour a line turns after its dot moved from `previous` to `dot`: red when the dot
// moved more towards the red safe than towards the blue one and is no farther from the red
// safe than the hand; blue when it moved no more towards red and is farther from it; none
// (the line keeps its look) otherwise, and when the dot did not move. The directions to the
// safes are seen from `from`, the point where the line was made.
inline std::optional<bool> lookAfterMove(Vec2 previous, Vec2 dot, Vec2 hand, Vec2 from, Vec2 redSafe,
                                         Vec2 blueSafe) {
    const Vec2 moved = direction(dot - previous);
    if (moved == Vec2{}) return std::nullopt;
    const float m = Vec2::dot(moved, direction(redSafe - from));
    const float o = Vec2::dot(moved, direction(blueSafe - from));
    const bool dotFarther = Vec2::distance(dot, redSafe) > Vec2::distance(hand, redSafe);
    if (!dotFarther && m > o) return true;
    if (dotFarther && m <= o) return false;
    return std::nullopt;
}

// How far from the spawner a new piece may lie so that all of it is on the table and clear
// of both safes: `halfWidth` is half the view's width, `redInner` and `blueInner` the
// distances from the spawner to each safe's near edge.
inline float spawnReach(float halfWidth, float redInner, float blueInner) {
    const float r = std::min(halfWidth, std::min(redInner, blueInner)) - kPieceReach;
    return std::max(r, 0.0f);
}

// A new piece's place: `unit` a point of the unit disc, `factor` from kSpawnNear to
// kSpawnFar. Where the table is too narrow for the whole disc, the disc is shrunk to fit.
inline Vec2 spawnPoint(Vec2 unit, float factor, float reach) {
    const float fit = reach >= kSpawnFar ? 1.0f : reach / kSpawnFar;
    return unit * (factor * fit);
}

// Whether the computer reacts fast to the a-th piece it has seen (counting from 1).
inline bool reactsFast(Difficulty d, int a) {
    switch (d) {
        case Difficulty::Easy: return a % 3 == 0;
        case Difficulty::Medium: return a % 2 == 0;
        case Difficulty::Hard: return true;
    }
    return true;
}

}  // namespace fo::game::money
