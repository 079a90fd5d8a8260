/*
 * Passes a finger's touch on to the level as one shove for this button's side; a touch that comes
 * while the level is gone or refuses input is dropped uncounted.
 */
#include "game/levels/11_sumo/level_11_tap_button.hpp"

#include "game/levels/11_sumo/level_11.hpp"

namespace fo::game {

void Level_11_TapButton::onPointerDown(const PointerEventData&) {
    Level_11* l = level.get();
    if (!l || !l->InputAllowed()) return;
    ++presses;
    l->SumoJump(isRed);
}

void Level_11_TapButton::inspect(Inspector& out) const { out.field("isRed", isRed).field("presses", presses); }

}  // namespace fo::game
