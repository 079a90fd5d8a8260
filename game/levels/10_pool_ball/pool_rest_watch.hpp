// Whether a ball has stayed put for a while, by the table's own measure. Box2D puts a
// resting body to sleep, but a ball pressed against a cushion (or nudged by a solver that
// never settles) can stay awake without going anywhere, and a shot waiting for it to sleep
// would never end.
#pragma once

#include "engine/core/math.hpp"

namespace fo::game::pool {

class RestWatch {
public:
    // Drift below this (units) is not movement: a solver's tremble, not a roll.
    static constexpr float kStillDistance = 0.02f;
    // As long as Box2D waits before it puts a still body to sleep.
    static constexpr float kStillSeconds = 0.5f;

    // Starts watching afresh from `at` (a shot, a placement).
    void reset(Vec2 at) {
        anchor_ = at;
        still_ = 0;
    }
    // One frame of `seconds` with the ball at `at`.
    void observe(Vec2 at, float seconds) {
        if (Vec2::distance(at, anchor_) > kStillDistance) reset(at);
        else still_ += seconds;
    }
    bool stayedPut() const { return still_ >= kStillSeconds; }

private:
    Vec2 anchor_;
    float still_ = 0;
};

}  // namespace fo::game::pool
