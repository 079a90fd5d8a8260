// A side's big "PUSH!" button: the tap duel's button, one shove a press.
#pragma once

#include <string>

#include "game/kit/tap_duel/tap_button.hpp"

namespace fo::game {

class Level_11_TapButton : public TapButton {
public:
    std::string typeName() const override { return "Level_11_TapButton"; }
};

}  // namespace fo::game
