// The computer's side of sumo push: the tap duel's rhythm, shoving the blue wrestler.
#pragma once

#include <string>

#include "game/kit/tap_duel/tap_rhythm.hpp"

namespace fo::game {

class Level_11_AI : public TapRhythm {
public:
    std::string typeName() const override { return "Level_11_AI"; }
};

}  // namespace fo::game
