// The arithmetic of a rally, apart from any object: who scores when the ball leaves an end,
// how a bat contact turns into the ball's new speed and direction, when the bounce on the
// table is due, and how large the ball is drawn to show its height.
#pragma once

#include "engine/core/math.hpp"

namespace fo::game::table {

// Past this |y| the ball has left an end.
inline constexpr float kExitY = 15;
// Inside this |x| a ball that leaves an end landed on the table.
inline constexpr float kScoringHalfWidth = 9;
// Share of the bat's own speed the ball takes on.
inline constexpr float kBatSpeedShare = 0.65f;
// A return's sideways share and its least share toward the far end.
inline constexpr float kMaxSideways = 0.3f;
inline constexpr float kMinForward = 0.7f;
// The bounce lies this far along the way from the hit to the far end.
inline constexpr float kBounceShare = 0.65f;
inline constexpr float kBounceReach = 0.2f;
// The ball's drawn size at the bounce, and what the flight adds at the bat.
inline constexpr float kLowScale = 0.6f;
inline constexpr float kScaleSpan = 0.6f;
// A flight shorter than this has no height to show.
inline constexpr float kShortestFlight = 1e-4f;

enum class Scorer { None, Red, Blue };

// Who scores for a ball at `at`: off the lower end, blue when it landed on the table (it was
// blue's shot), red otherwise; off the upper end the other way round. None while in play.
Scorer exitScorer(Vec2 at);

// The ball's speed after a bat moving at `trackedSpeed` struck it; a bat at rest returns it
// at exactly `normalSpeed`. The bound is never below the floor, whatever the scene set.
float hitSpeed(float normalSpeed, float maxSpeed, float trackedSpeed);

// The unit vector along `v`, or zero for a zero vector.
Vec2 normalizedOrZero(Vec2 v);

// Turns a bat-to-ball direction toward the far end: struck in the lower half it goes up,
// in the upper half down, never more than kMaxSideways across nor less than kMinForward
// along. Not normalised afterwards: a corner return flies a little faster.
Vec2 aimAtFarEnd(Vec2 direction, bool lowerHalf);

// Where the path from `from` along `direction` crosses the line y = `lineY`; `from` itself
// for a path that never does.
Vec2 crossingAt(Vec2 from, Vec2 direction, float lineY);

// The bounce is due once the ball is within reach of `bounce` or has passed it along
// `direction`, so a long frame cannot step over it.
bool bounceDue(Vec2 ball, Vec2 bounce, Vec2 direction);

// The ball's drawn scale `distance` from the bounce of a flight whose hit lay `maxDistance`
// from it: 1.2 at the bat, 0.6 on the table, 1 for a flight too short to show.
float heightScale(float distance, float maxDistance);

}  // namespace fo::game::table

namespace fo::game::table {

// One frame of a bat easing from `from` toward `to` at `rate` (the share of the way per
// second, at most all of it in one frame).
Vec2 easeToward(Vec2 from, Vec2 to, float rate, float dt);

}  // namespace fo::game::table
