// A side's bite button: its whole half of the table takes a finger, and its button key
// (Space or pad 0's A for red, Enter or pad 1's A for blue) does the same. Each press is one
// bite, taken on the press. A finger bites whenever the button shows, as the dragon lunging
// during the countdown or over a decided match swallows nothing; the keys ask the input gate
// as keys always do. Blue's button is hidden against the computer and takes nothing then.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_31_Dragon;

class Level_31_BiteButton : public Component {
public:
    Handle<Level_31_Dragon> dragon;
    bool isRed = true;
    int presses = 0;

    bool handlesPointerEvents() const override { return true; }
    void onPointerDown(const PointerEventData&) override { press(); }
    void update() override;
    void onDisable() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_31_BiteButton"; }

private:
    void press();
    SideKeys keys_;
};

}  // namespace fo::game
