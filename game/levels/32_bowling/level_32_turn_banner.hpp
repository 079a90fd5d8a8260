// The plate that tells whose ball it is at each change of turn: it pops up in the middle of
// the screen turned to face that side, holds, and goes. Played from the start each time.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/ui/label.hpp"

namespace fo::game {

class Level_32_TurnBanner : public Component {
public:
    static constexpr float kIn = 0.22f, kHold = 0.55f, kOut = 0.22f;

    Handle<Label> caption;
    Handle<GameObject> plate;
    Color redColor, blueColor;

    // Shows who bowls next: the red side's words upright, blue's turned to the top.
    void Play(bool redNext);
    void Hide();
    bool showing() const;

    std::string typeName() const override { return "Level_32_TurnBanner"; }
};

}  // namespace fo::game
