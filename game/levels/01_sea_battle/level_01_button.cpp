#include "game/levels/01_sea_battle/level_01_button.hpp"

#include "engine/core/runtime.hpp"

namespace fo::game {

void Level_01_Button::Press() {
    if (!gameObject().activeInHierarchy() || !gateOpen()) return;
    ++presses;
    // A copy: the call may hide this very button.
    if (auto call = onClick) call();
}

void Level_01_Button::onRelease(const PointerEventData& e) {
    if (e.cancelled) return;
    // A press that slid off the button before lifting presses nothing.
    const PointerTarget2D* t = target.get();
    if (t && !t->contains(e.worldPosition)) return;
    Press();
}

void Level_01_Button::inspect(Inspector& out) const { out.field("presses", presses); }

}  // namespace fo::game
