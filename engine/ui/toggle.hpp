// An on/off switch (sound, vibration, "show hints"). A click flips it; the checkmark graphic
// is drawn only while it is on. Setting the value it already has changes nothing.
#pragma once

#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace fo {

class Toggle : public Selectable {
public:
    Handle<Graphic> checkmark;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return on_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void awake() override;
    void inspect(Inspector& in) const override;
    std::string typeName() const override { return "Toggle"; }

protected:
    void handleClick() override { setIsOn(!on_); }

private:
    void showCheckmark();
    bool on_ = false;
};

}  // namespace fo
