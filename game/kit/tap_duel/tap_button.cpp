/*
 * Brings finger presses and the side's key together in one tap, which is counted and passed to the
 * level with the side's colour.
 */
#include "game/kit/tap_duel/tap_button.hpp"

#include "game/kit/tap_duel/tap_duel.hpp"

namespace fo::game {

void TapButton::onPress(const PointerEventData&) { tap(); }

void TapButton::update() {
    keys_.setRed(isRed);
    if (keys_.pressed(runtime(), SideControl::Button)) tap();
}

void TapButton::tap() {
    TapDuel* l = level.get();
    // Leaves before the count, so a tap without a level is not recorded.
    if (!l) return;
    ++presses;
    l->SumoJump(isRed);
}

void TapButton::inspect(Inspector& out) const { out.field("isRed", isRed).field("presses", presses); }

}  // namespace fo::game
