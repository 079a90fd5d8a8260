// The computer's side: blue's top chases red's from the end of the countdown, at the speed
// of the difficulty and taking the knock-back of the difficulty on every meeting.
#pragma once

#include <string>

#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_03;
class Level_03_Spinner;

class Level_03_AI : public ComputerPlayer {
public:
    struct Values {
        float chaseSpeed;  // the top's idleMovementSpeed
        float knockBack;   // the top's simpleForce
    };
    static Values valuesFor(Difficulty d);

    Handle<Level_03> level;
    Handle<Level_03_Spinner> mySpinner;

    // Sets the top's values once the countdown is over.
    void MakeMove();
    void _MakeMove();

    std::string typeName() const override { return "Level_03_AI"; }
};

}  // namespace fo::game
