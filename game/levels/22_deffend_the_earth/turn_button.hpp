// One of an arm's two round turn buttons, placed in the world at its side's corner. It
// holds while any finger it took is down; the input gate is asked on each press.
#pragma once

#include <string>

#include "game/kit/gated_input.hpp"

namespace fo::game {

class TurnButton : public GatedPointer {
public:
    bool held() const { return !heldPointers().empty(); }
    std::string typeName() const override { return "TurnButton"; }
};

}  // namespace fo::game
