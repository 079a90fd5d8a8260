/*
 * Passes a press on to the controller as a heave for its side; a press refused by the gate is not
 * counted.
 */
#include "game/levels/05_pull_the_rope/level_05_tap_button.hpp"

#include "game/levels/05_pull_the_rope/level_05.hpp"

namespace fo::game {

void Level_05_TapButton::onPointerDown(const PointerEventData&) {
    Level_05* l = level.get();
    if (!l || !l->InputAllowed()) return;
    ++presses;
    l->SumoJump(isRed);
}

void Level_05_TapButton::inspect(Inspector& out) const { out.field("isRed", isRed).field("presses", presses); }

}  // namespace fo::game
