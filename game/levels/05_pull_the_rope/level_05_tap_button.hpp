// A side's big tap button: a world-space pad at that side's end of the table. It answers
// on the finger's press, not its lift, so fast tapping is counted in full, and each finger
// is its own press, so both sides tap at once. Presses are taken only while the input gate
// is open (the countdown shade lies over the buttons but lets presses through).
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace fo::game {

class Level_05;

class Level_05_TapButton : public Component {
public:
    Handle<Level_05> level;
    bool isRed = true;
    int presses = 0;  // taken by the game

    bool handlesPointerEvents() const override { return true; }
    void onPointerDown(const PointerEventData& e) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_05_TapButton"; }
};

}  // namespace fo::game
