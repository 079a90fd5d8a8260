/*
 * Swells the object smoothly from its normal size to 1 + amount and back once per period; a period
 * of zero or less leaves it still.
 */
#include "game/levels/26_ludo/level_26_pulse.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace fo::game {

void Level_26_Pulse::update() {
    float phase = period > 0 ? time().time / period : 0;
    float s = 1 + amount * 0.5f * (1 - std::cos(2 * kPi * phase));
    transform().localScale = {s, s, 1};
}

}  // namespace fo::game
