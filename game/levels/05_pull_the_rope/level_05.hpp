// Pull the rope: two pullers hold one rope across a mud pit, each side with one big tap
// button at its own end of the table. Every tap is a heave that pulls that side's puller
// away from the other; the rope couples the two, so the faster tapper drags the other over
// its line into the mud and wins the bout, and the first side to win three bouts wins the
// match. Both sides tap at once; against the computer the blue button is hidden and
// Level_05_AI taps for blue at its difficulty's rhythm.
//
// The bout, the match and the computer's rhythm are the tap duel's; this game supplies the
// pit, the rope and the pullers' looks.
#pragma once

#include <string>

#include "game/kit/tap_duel/tap_duel.hpp"
#include "game/levels/05_pull_the_rope/level_05_ai.hpp"
#include "game/levels/05_pull_the_rope/level_05_sumo.hpp"

namespace fo::game {

class Level_05 : public TapDuel {
public:
    std::string typeName() const override { return "Level_05"; }
};

}  // namespace fo::game
