// A side's jump button: its third of the screen takes a finger, and its button key (Space
// or pad 0's A for red, Enter or pad 1's A for blue) does the same; each press is one jump.
// A finger jumps whenever the button shows (a jump over a decided match does nothing); the
// keys ask the input gate as keys always do. Blue's button is hidden against the computer.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_30_Player;

class Level_30_JumpButton : public Component {
public:
    Handle<Level_30_Player> player;
    bool isRed = true;
    int presses = 0;

    bool handlesPointerEvents() const override { return true; }
    void onPointerDown(const PointerEventData&) override { press(); }
    void update() override;
    void onDisable() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_30_JumpButton"; }

private:
    void press();
    SideKeys keys_;
};

}  // namespace fo::game
