/*
 * Divides the distance moved since the last frame by the frame's length, saving the position even
 * in a zero-length frame so that movement is not counted later.
 */
#include "game/feedback/speed_tracker.hpp"

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace fo::game {

void SpeedTracker::update() {
    Vec2 p = transform().position2D();
    float dt = time().deltaTime;
    if (dt > 0) speed = (p - lastPosition).length() / dt;
    lastPosition = p;
}

}  // namespace fo::game
