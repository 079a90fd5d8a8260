// The arithmetic of a pool shot, kept apart from the components so it can be checked on
// plain numbers: the pull clamp of a player's shot, the computer's aim point and power, the
// zoom while aiming and the pocket search.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.hpp"

namespace fo::game::pool {

// Below this distance two points give no direction (the vector is zero, never NaN).
inline constexpr float kNoDirection = 0.00001f;
// The computer's shots never hit harder than this, whatever the distance.
inline constexpr float kComputerPowerCap = 5;
// The zoom-out while aiming stops here, unless the fitted view is already larger.
inline constexpr float kZoomCap = 17;

// Each component of the pull cut to [minPower, maxPower] on its own axis.
Vec2 clampPull(Vec2 pull, Vec2 minPower, Vec2 maxPower);
// The unit vector from `from` to `to`; zero when they are closer than kNoDirection.
Vec2 directionOrZero(Vec2 from, Vec2 to);
// One unit beyond the ball on the far side from the pocket: where the cue ball must strike
// to send the ball straight at the pocket.
Vec2 aimPoint(Vec2 ball, Vec2 pocket);
// min(|a - b|, kComputerPowerCap).
float calculatePower(Vec2 a, Vec2 b);
// `impulse` lengthened to at least `minLength`, its direction kept; one with no direction
// (shorter than kNoDirection) stays as it is.
Vec2 atLeast(Vec2 impulse, float minLength);

// The camera size a finger at `p` asks for while aiming, from the resting size `a` and the
// screen's width / height; `a` itself when the finger is clear of the margins.
float aimZoomTarget(Vec2 p, float a, float screenAspect);
// The largest size the aiming zoom may reach for a view fitted at `cameraSize`.
inline float zoomCap(float cameraSize) { return cameraSize > kZoomCap ? cameraSize : kZoomCap; }

// The index of the point nearest `target` (squared distance); the earlier one on a tie.
// None for an empty list.
std::optional<size_t> nearestIndex(const std::vector<Vec2>& points, Vec2 target);

}  // namespace fo::game::pool
