// Builds pool under its root object: the backdrop that shows whose turn it is, the table
// (rails, cloth, cushions, six pockets), the cue ball with its aiming lines and press hint,
// the fifteen-ball rack, each side's count at its own end, the computer opponent and the
// scene values (sizes, masses, drags, bounciness, pull limits, clips). Also the small
// picture of the mode choice.
#pragma once

#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game {

void buildLevel10(GameObject& root);
SpriteRecipe drawLevel10();

// The table's scene values, for tests that set up a position.
namespace pool_table {
inline constexpr float kHalfWidth = 3.6f;   // the cloth between the cushions' noses
inline constexpr float kHalfLength = 6.2f;
inline constexpr float kBallRadius = 0.355f;
inline constexpr float kBallMass = 0.5f;
// Light enough that the rack's balls, sharing the cue ball's speed after the break, still
// run a good way: a full shot (18 units a second) stops after about five seconds.
inline constexpr float kBallDrag = 0.4f;
inline constexpr float kBallBounce = 0.97f;  // near-elastic: a break spreads the rack
inline constexpr float kCushionBounce = 0.75f;
inline constexpr float kPullLimit = 3;   // world units of pull for a full shot along an axis
inline constexpr float kShotPower = 3;   // impulse per unit of pull
inline constexpr float kCamSize = 8;
inline constexpr float kCounterInset = 0.55f;  // from the view's end to a count's centre
// A rack is never perfect: each ball sits up to this far off its spot, so no two breaks
// spread alike and a straight break does not pass down the rack's middle as one column.
inline constexpr float kRackJitter = 0.005f;
}  // namespace pool_table

}  // namespace fo::game
