// A side's big "PULL!" button: the tap duel's button, one heave a press.
#pragma once

#include <string>

#include "game/kit/tap_duel/tap_button.hpp"

namespace fo::game {

class Level_05_TapButton : public TapButton {
public:
    std::string typeName() const override { return "Level_05_TapButton"; }
};

}  // namespace fo::game
