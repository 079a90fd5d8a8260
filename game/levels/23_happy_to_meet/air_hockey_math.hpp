// The arithmetic of the table, apart from the scene so a table of cases can check it: how a
// paddle turns the ball, how a side wall mirrors it, and which paddle hits the game ignores.
#pragma once

#include "engine/core/math.hpp"

namespace fo::game::air_hockey {

// A paddle's return never runs flatter than this toward the far end, nor wider than this
// sideways; the direction keeps the clamped components as they are (not normalised again),
// so a wide return runs a little faster than a straight one.
inline constexpr float kMaxSideways = 0.3f;
inline constexpr float kMinForward = 0.7f;
// How much of the paddle's own speed the ball takes on.
inline constexpr float kPaddleSpeedShare = 0.65f;

struct PaddleReturn {
    Vec2 direction;
    float speed = 0;
};

struct BallSpeeds {
    float current = 0;  // the ball's speed before the hit
    float normal = 0;   // a still paddle returns the ball at this speed
    float max = 0;      // no paddle returns it faster
};

// The ball at `ball` meets the paddle at `paddle` moving at `paddleSpeed`: the direction and
// speed it leaves with, toward blue's end for red's paddle and toward red's for blue's.
PaddleReturn paddleReturn(Vec2 ball, Vec2 paddle, float paddleSpeed, bool redPaddle, const BallSpeeds& speeds);

// The direction mirrored about a contact's normal, as a unit vector (zero when it has none).
Vec2 mirrored(Vec2 direction, Vec2 normal);

// A paddle meeting the ball behind its own reach (nearer its own end than it can go) does
// not turn it: red's below its lowest point, blue's above its highest.
bool hitIgnored(float ballY, bool redPaddle, float redLowestY, float blueHighestY);

// Where a ball leaving `from` along `direction` crosses the line y = `y`, each side rail
// (the ball's centre turning at ±`railX`) mirroring it on the way. A direction that never
// gets there gives from.x.
float crossingX(Vec2 from, Vec2 direction, float y, float railX);

// Within [min, max] in both coordinates.
Vec2 clampTo(Vec2 p, Vec2 min, Vec2 max);

}  // namespace fo::game::air_hockey
