/*
 * Slides the object by local x alone, measured from the x awake records, so awake must come before
 * Rewind or a wrapping update.
 */
#include "game/levels/25_runner/level_25_scroll.hpp"

#include "engine/core/runtime.hpp"

namespace fo::game {

void Level_25_Scroll::awake() { startX_ = transform().localPosition.x; }

void Level_25_Scroll::Rewind() {
    playing = false;
    transform().localPosition.x = startX_;
}

void Level_25_Scroll::update() {
    if (!playing) return;
    float x = transform().localPosition.x - speed * time().deltaTime;
    // Whole periods keep the overshoot: start 0, period 4, x -4.1 becomes -0.1. With period 0 the
    // loop would never end.
    if (period > 0)
        while (x <= startX_ - period) x += period;
    transform().localPosition.x = x;
}

void Level_25_Scroll::inspect(Inspector& out) const { out.field("playing", playing).field("speed", speed); }

}  // namespace fo::game
