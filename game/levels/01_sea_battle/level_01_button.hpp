// A button of a ship panel (Random, Save) lying in the world with the panel, turned with it
// for blue. A finger presses it when it lifts over it; a side's keys press it through
// Press(). It asks the input gate like every piece.
#pragma once

#include <functional>
#include <string>

#include "engine/input/input_system.hpp"
#include "game/kit/gated_input.hpp"

namespace fo::game {

class Level_01_Button : public GatedPointer {
public:
    std::function<void()> onClick;
    Handle<PointerTarget2D> target;
    int presses = 0;

    void Press();
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_01_Button"; }

protected:
    void onRelease(const PointerEventData& e) override;
};

}  // namespace fo::game
