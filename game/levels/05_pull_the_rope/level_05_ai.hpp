// The computer's side of pull the rope: the tap duel's rhythm, heaving the blue puller.
#pragma once

#include <string>

#include "game/kit/tap_duel/tap_rhythm.hpp"

namespace fo::game {

class Level_05_AI : public TapRhythm {
public:
    std::string typeName() const override { return "Level_05_AI"; }
};

}  // namespace fo::game
