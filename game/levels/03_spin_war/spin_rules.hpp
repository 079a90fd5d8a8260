// The arithmetic of a top's step, kept apart from the scene so every rule can be checked on
// its own: the steered velocity, the drift toward a point, the push-apart direction of a
// meeting and the size of the knock-back.
#pragma once

#include "engine/core/math.hpp"

namespace fo::game::spin_rules {

// Two points closer than this count as the same place: no direction between them.
inline constexpr float kSamePlace = 1e-5f;

// Steering: the stick's (or keys') axes times the top's speed and the step time.
Vec2 steered(Vec2 axes, float movementSpeed, float step);

// Drifting toward `target`. Normally along the unit vector at `speed` × `step`; with
// `unnormalised` the raw offset is used instead (it slows as the top arrives). On the target
// itself the drift is zero.
Vec2 drift(Vec2 from, Vec2 target, float speed, float step, bool unnormalised);

// The unit vector from the other top to this one; tops on the same spot are pushed along
// their side's own direction (red down the screen, blue up).
Vec2 pushApart(Vec2 self, Vec2 other, bool selfIsRed);

// The knock-back a top takes: the big one when it sat idle and the other came steered into
// it, the ordinary one otherwise.
float knockBack(bool selfSteered, bool otherSteered, float simpleForce, float joystickForce);

}  // namespace fo::game::spin_rules
