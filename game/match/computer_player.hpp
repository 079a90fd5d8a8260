// The base of every computer opponent. It holds the difficulty of the match (Level sets it
// once, from the mode panel's choice, when a computer match starts: a game never copies it
// itself) and runs the computer's one activity at a time: a move waiting to be made, or a
// routine that plays (a tap rhythm, a walk, a search spread over frames). Starting a new
// activity drops the one pending or running, so two set-ups close together never leave two
// computers playing; a restart or an exit stops it, as Level's beginMatch cancels every
// delayed call and routine under the controller, this one included.
//
// A game's computer derives from it and keeps its own name and its own moves:
//
//     class Level_07_AI : public ComputerPlayer {
//         void MakeMove() { schedule("_MakeMove", 0.5f, [this] { _MakeMove(); }); }
//         void _MakeMove() { switch (currentDifficulty) { ... } }
//     };
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "game/base/enums.hpp"

namespace fo::game {

class ComputerPlayer : public Component {
public:
    Difficulty currentDifficulty = Difficulty::Easy;

    // Takes the mode panel's index (0 Easy, 1 Medium, 2 Hard); any other index keeps the
    // current difficulty and says so in the log.
    void setDifficulty(int index);

    // The activity: `name` runs after `delay` seconds of game time, in place of whatever
    // was pending or running.
    void schedule(const std::string& name, float delay, std::function<void()> call);
    // A routine as the activity, in place of whatever was pending or running.
    RoutineId play(Routine routine);
    // Nothing pending, nothing running.
    void stopActivity();
    // Whether a move waits or a routine plays.
    bool busy() const;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "ComputerPlayer"; }

private:
    std::string pending_;
    RoutineId routine_ = 0;
};

}  // namespace fo::game
