// A side's one big button: the area of its collider takes a finger, and the side's button
// key (Space or pad 0's A for red, Enter or pad 1's A for blue) does the same; each press
// runs `onPress` once. A finger presses whenever the button shows (the game decides what a
// press does before play or after the decision); the keys ask the input gate as keys always
// do, and a key held while the button was hidden must be pressed again once it shows. A
// jump button, a bite button.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class SideButton : public Component {
public:
    bool isRed = true;
    int presses = 0;
    std::function<void()> onPress;

    bool handlesPointerEvents() const override { return true; }
    void onPointerDown(const PointerEventData&) override { press(); }
    void update() override;
    void onDisable() override { keys_.forget(); }
    void inspect(Inspector& out) const override { out.field("isRed", isRed).field("presses", presses); }
    std::string typeName() const override { return "SideButton"; }

private:
    void press();
    SideKeys keys_;
};

}  // namespace fo::game
