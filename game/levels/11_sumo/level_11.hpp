// Sumo push: two wrestlers face to face in a ring, each side with one big tap button at its
// own end of the table. Every tap shoves that side's wrestler toward the other; the
// faster tapper drives the other out past its limit line and wins the bout, and the first
// side to win three bouts wins the match. Both sides tap at once; against the computer the
// blue button is hidden and Level_11_AI taps for blue at its difficulty's rhythm.
//
// The bout, the match and the computer's rhythm are the tap duel's; this game supplies the
// ring and the wrestlers' looks.
#pragma once

#include <string>

#include "game/kit/tap_duel/tap_duel.hpp"
#include "game/levels/11_sumo/level_11_ai.hpp"
#include "game/levels/11_sumo/level_11_sumo.hpp"

namespace fo::game {

class Level_11 : public TapDuel {
public:
    std::string typeName() const override { return "Level_11"; }
};

}  // namespace fo::game
