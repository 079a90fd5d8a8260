/*
 * Keeps the switch's value and its checkmark in step; listeners are told only through setIsOn.
 */
#include "engine/ui/toggle.hpp"

namespace fo {

void Toggle::awake() { showCheckmark(); }

void Toggle::showCheckmark() {
    if (Graphic* g = checkmark.get()) g->setEnabled(on_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    on_ = on;
    showCheckmark();
}

void Toggle::setIsOn(bool on) {
    if (on == on_) return;
    setIsOnWithoutNotify(on);
    // Comes last, so listeners already see the new state.
    onValueChanged.invoke(on_);
}

void Toggle::inspect(Inspector& in) const { in.field("isOn", on_).field("interactable", interactable()); }

}  // namespace fo
