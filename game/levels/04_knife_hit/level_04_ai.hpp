// The computer opponent: it throws the blue knives at a steady rhythm, one every `wait`
// seconds, skipping a beat while its last knife is still in flight. At Hard its first knife
// of the match is aimed: held while a knife lies in its path, for a couple of seconds at
// most.
//
// | Difficulty | wait (s) | first knife |
// | Easy       | 1        | at once     |
// | Medium     | 0.75     | at once     |
// | Hard       | 0.5      | aimed       |
//
// Its first throw comes a quarter of a second after the countdown ends. It stops at the
// decision.
#pragma once

#include <string>

#include "engine/core/routine.hpp"
#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_04;

class Level_04_AI : public ComputerPlayer {
public:
    Handle<Level_04> gameController;

    static float waitFor(Difficulty d);

    void MakeMove();
    void MakeRandomMove() { play(Throwing(waitFor(Difficulty::Easy), false)); }
    void MakeMediumMove() { play(Throwing(waitFor(Difficulty::Medium), false)); }
    void MakeHardMove() { play(Throwing(waitFor(Difficulty::Hard), true)); }
    Routine Throwing(float wait, bool isHard);
    // Nothing but the log below the waiting blue knife.
    bool pathClear() const;

    int throws = 0;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_04_AI"; }

private:
    void _MakeMove();
    bool throwIfWaiting();
    bool over() const;
};

}  // namespace fo::game
