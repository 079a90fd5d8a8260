/*
 * Computes puck directions and speeds from its arguments alone, keeping no state between calls.
 * Contacts are turned into new directions, while the forecast folds side bounces arithmetically
 * instead of stepping through them.
 */
#include "game/levels/23_happy_to_meet/air_hockey_math.hpp"

#include <algorithm>
#include <cmath>

namespace fo::game::air_hockey {

PaddleReturn paddleReturn(Vec2 ball, Vec2 paddle, float paddleSpeed, bool redPaddle, const BallSpeeds& speeds) {
    PaddleReturn out;
    out.speed = speeds.current;
    // With normal 10 and paddle speed 4 the ball leaves at 12.6, capped at max; a negative paddle
    // speed leaves the current speed unchanged.
    float s = speeds.normal + kPaddleSpeedShare * paddleSpeed;
    if (s >= speeds.normal) out.speed = std::min(s, speeds.max);

    Vec2 d = (ball - paddle).normalized();
    // A ball met on its far side still goes away from the paddle's own end.
    if (redPaddle && d.y < 0) d.y = -d.y;
    if (!redPaddle && d.y > 0) d.y = -d.y;
    d.x = std::clamp(d.x, -kMaxSideways, kMaxSideways);
    d.y = redPaddle ? std::clamp(d.y, kMinForward, 1.0f) : std::clamp(d.y, -1.0f, -kMinForward);
    out.direction = d;
    return out;
}

Vec2 mirrored(Vec2 direction, Vec2 normal) {
    Vec2 n = normal.normalized();
    return (direction - n * (2 * Vec2::dot(direction, n))).normalized();
}

bool hitIgnored(float ballY, bool redPaddle, float redLowestY, float blueHighestY) {
    return redPaddle ? ballY < redLowestY : ballY > blueHighestY;
}

float crossingX(Vec2 from, Vec2 direction, float y, float railX) {
    // These guards also prevent division by zero and a zero fold period.
    if (direction.y == 0 || (y - from.y) / direction.y < 0 || railX <= 0) return from.x;
    const float straight = from.x + direction.x * (y - from.y) / direction.y;
    // Unfolded, the rails repeat every 4 railX: fold the straight-line x back onto the table.
    const float period = 4 * railX;
    // With railX 4, a straight x of 5 gives t = 9 and folds to 3; fmod keeps the sign, so -5 gives
    // -1, then 15, then -3.
    float t = std::fmod(straight + railX, period);
    if (t < 0) t += period;
    return t <= 2 * railX ? t - railX : 3 * railX - t;
}

Vec2 clampTo(Vec2 p, Vec2 min, Vec2 max) {
    return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y)};
}

}  // namespace fo::game::air_hockey
