// A side's throw button: a wide touch area over that side's third of the table, and the
// side's button key (Space or pad 0's A for red, Enter or pad 1's A for blue). Each press
// is one throw, taken on the finger's press; the input gate is asked first, and a hidden
// button (blue's against the computer) takes nothing.
#pragma once

#include <string>

#include "game/kit/gated_input.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_04;

class ThrowButton : public GatedPointer {
public:
    Handle<Level_04> level;
    bool isRed = true;
    int presses = 0;

    void update() override;
    void onDisable() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "ThrowButton"; }

protected:
    void onPress(const PointerEventData&) override { press(); }

private:
    void press();
    SideKeys keys_;
};

}  // namespace fo::game
