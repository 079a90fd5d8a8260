// A pressable widget: tints its target image while held and calls onClick when a finger
// presses and lifts over it. Non-interactable buttons still stop presses (they sit on top
// of whatever is under them) but click nothing.
#pragma once

#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace fo {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    // Runs the click as a press would (replays and keyboard shortcuts use it); does
    // nothing when not interactable or not active.
    void click();

    void inspect(Inspector& in) const override;
    std::string typeName() const override { return "Button"; }

protected:
    void handleClick() override { onClick.invoke(); }
};

}  // namespace fo
