#include "game/levels/04_knife_hit/throw_button.hpp"

#include "game/levels/04_knife_hit/level_04.hpp"

namespace fo::game {

void ThrowButton::update() {
    keys_.setRed(isRed);
    if (keys_.pressed(runtime(), SideControl::Button)) press();
}

void ThrowButton::onDisable() {
    // A key held while the button was hidden must be pressed again once it shows.
    keys_.forget();
    GatedPointer::onDisable();
}

void ThrowButton::press() {
    Level_04* l = level.get();
    if (!l) return;
    ++presses;
    if (isRed) l->ThrowRedKnife();
    else l->ThrowBlueKnife();
}

void ThrowButton::inspect(Inspector& out) const { out.field("isRed", isRed).field("presses", presses); }

}  // namespace fo::game
