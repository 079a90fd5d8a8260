// The mouse wheel and the page keys on scroll lists. The wheel scrolls the list under the
// pointer (a row button under it counts as its list); Page Up / Page Down scroll the list
// that holds the keyboard focus, or else the one list a press could reach, by a page.
#pragma once

#include "engine/core/math.hpp"

namespace fo {

class InputSystem;
class Scene;
class ScrollView;

// Local units of a list one wheel notch moves: about half a home-list row.
inline constexpr float kWheelStep = 120.0f;

// The enabled scroll view holding the topmost thing under a screen point, if any.
ScrollView* listUnder(const InputSystem& input, Vec2 screen);
// The one list whose middle a press could reach now; null when there is none, or several.
ScrollView* onlyReachableList(const InputSystem& input, Scene& scene);
// Applies this frame's wheel turns and page keys; `focusedList` is the list around the
// keyboard focus (null when there is none).
void scrollListsByWheelAndPages(InputSystem& input, Scene& scene, ScrollView* focusedList);

}  // namespace fo
