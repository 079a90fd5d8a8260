// The difficulty slider's own arithmetic, kept apart from the widget so each step can be
// checked on plain numbers: three rest positions (0, 0.5, 1 for Easy, Medium, Hard), the
// easing a released slider does toward the nearest one, and where the visible handle sits.
#pragma once

#include <optional>

namespace fo::game::slider {

inline constexpr float kStep = 0.01f;      // easing per frame while no finger holds it
inline constexpr float kTrackWidth = 450;  // the visible handle runs from -225 to +225
inline constexpr float kRestValues[3] = {0.0f, 0.5f, 1.0f};

// The dropdown index of a rest position (0 Easy, 1 Medium, 2 Hard); none between them.
std::optional<int> restIndex(float value);

// One frame of easing for a released slider. The value is first brought into 0..1 (a
// stray NaN counts as Medium); below 0.25 it steps down to 0, from 0.25 up to 0.5 and from
// 0.75 up to 1, and from above 0.5 down to 0.5. Each approach snaps exactly onto its rest
// value once within a step of it, so float steps can neither overshoot 1, run below 0 nor
// hover at 0.4999; at a rest value it stays put.
float easeTowardRest(float value);

// The anchored x of the visible handle: -225 below 0, else min(value, 1) * 450 - 225.
float handleX(float value);

}  // namespace fo::game::slider
