// The computer's blue dragon: it bites on a steady beat from the end of the countdown,
// without looking at the balls. The beat is all the difficulty changes.
//
// | Difficulty | a bite every (s) |
// | Easy       | 2.4              |
// | Medium     | 1.5              |
// | Hard       | 0.7              |
//
// A bite lasts 0.6 s, so even Hard's beat never falls inside a running bite. It stops at the
// decision.
#pragma once

#include <string>

#include "engine/core/routine.hpp"
#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_31;
class Level_31_Dragon;

class Level_31_AI : public ComputerPlayer {
public:
    Handle<Level_31> level;
    Handle<Level_31_Dragon> myDragon;
    // Beats played, and those the dragon took as a bite.
    int attempts = 0;
    int bites = 0;

    static float biteEvery(Difficulty d);

    // The beat starts after `waitTime`.
    void MakeMove(float waitTime);
    void _MakeMove();
    Routine DetectAndJump(float wait);

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_31_AI"; }

private:
    bool over() const;
};

}  // namespace fo::game
