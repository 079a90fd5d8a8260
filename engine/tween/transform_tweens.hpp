// Tweens of a game object's transform: position (world or local, whole or one axis),
// rotation and scale. Each is bound to the object and dies with it.
#pragma once

#include "engine/core/math.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/tween_types.hpp"

namespace fo {

class GameObject;

namespace tween {

// World position.
TweenHandle moveTo(GameObject& object, Vec3 end, float duration);
// World x and y only; z (the drawing depth) stays where it is.
TweenHandle moveXY(GameObject& object, Vec2 end, float duration);
TweenHandle moveX(GameObject& object, float end, float duration);
TweenHandle moveY(GameObject& object, float end, float duration);
TweenHandle moveZ(GameObject& object, float end, float duration);

// Position relative to the parent.
TweenHandle localMoveTo(GameObject& object, Vec3 end, float duration);
TweenHandle localMoveX(GameObject& object, float end, float duration);
TweenHandle localMoveY(GameObject& object, float end, float duration);
TweenHandle localMoveZ(GameObject& object, float end, float duration);

// Turn about z to `degrees` (world or local). With setRelative, `degrees` is a turn by
// that much, taken literally (360 spins once) whatever the mode.
TweenHandle rotateZ(GameObject& object, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
TweenHandle localRotateZ(GameObject& object, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
// A full rotation, along the shorter arc.
TweenHandle rotateTo(GameObject& object, Quat end, float duration);
TweenHandle localRotateTo(GameObject& object, Quat end, float duration);

// Local scale.
TweenHandle scaleTo(GameObject& object, Vec3 end, float duration);
TweenHandle scaleTo(GameObject& object, float uniform, float duration);  // all three axes
TweenHandle scaleX(GameObject& object, float end, float duration);
TweenHandle scaleY(GameObject& object, float end, float duration);

}  // namespace tween
}  // namespace fo
