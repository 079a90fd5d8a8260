/*
 * A click made from code takes the inherited press() route, as a keyboard press does.
 */
#include "engine/ui/button.hpp"

namespace fo {

void Button::click() { press(); }

void Button::inspect(Inspector& in) const {
    in.field("interactable", interactable()).field("pressed", isPressed()).field("listeners", onClick.size());
}

}  // namespace fo
