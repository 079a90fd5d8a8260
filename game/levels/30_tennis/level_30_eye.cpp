/*
 * Slides an eye or cap peak along x from its rest place by the ball's clamped position, closing
 * part of the gap each frame.
 */
#include "game/levels/30_tennis/level_30_eye.hpp"

#include <algorithm>

#include "game/levels/30_tennis/level_30.hpp"
#include "game/levels/30_tennis/level_30_ball.hpp"

namespace fo::game {

void Level_30_Eye::start() {
    restX = transform().localPosition.x;
    if (Level_30* l = level.get())
        if (Level_30_Ball* b = l->ball.get()) ball = b->gameObject().handle();
}

void Level_30_Eye::update() {
    GameObject* b = ball.get();
    if (!b) return;
    const float t = std::clamp(b->transform().position2D().x, -0.15f, 0.15f);
    const float target = restX + (isHat ? -t : t);
    // A 0.02 s frame closes a tenth of the gap; the limit of 1 keeps a long frame from
    // overshooting.
    const float k = std::clamp(5 * time().deltaTime, 0.0f, 1.0f);
    float& x = transform().localPosition.x;
    x += (target - x) * k;
}

}  // namespace fo::game
