// Whether a finger at a point would reach a widget: the object that would take the press
// there is the widget itself, a part of it, or the handler it is a part of. A panel over
// it, or the mask of a list it has scrolled out of, stops the press; keys that act on
// widgets ask the same, so they never reach what a finger could not.
#pragma once

#include "engine/core/math.hpp"

namespace fo {

class GameObject;
class InputSystem;
class RectTransform;

bool within(const GameObject* inner, const GameObject* outer);
bool pressReaches(const InputSystem& input, const GameObject& widget, Vec2 screen);
// The same at the centre of the widget's rect.
bool pressReachesCentre(const InputSystem& input, const RectTransform& widget);

}  // namespace fo
