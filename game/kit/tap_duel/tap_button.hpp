// A side's big tap button: a world-space pad at that side's end of the table. It answers
// on the finger's press, not its lift, so fast tapping is counted in full, and each finger
// is its own press, so both sides tap at once. Presses are taken only while the input gate
// is open (the countdown shade lies over the buttons but lets presses through). The side's
// button key is one more finger: each press of it is one tap, while the pad is shown.
#pragma once

#include <string>

#include "game/kit/gated_input.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class TapDuel;

class TapButton : public GatedPointer {
public:
    Handle<TapDuel> level;
    bool isRed = true;
    int presses = 0;  // taken by the game

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "TapButton"; }
    void update() override;

protected:
    void onPress(const PointerEventData& e) override;

private:
    void tap();
    SideKeys keys_;
};

}  // namespace fo::game
