// The computer's blue side: it kicks half a second into its turn and keeps at every red
// kick.
//
// Shooting: Easy aims at any of the five aim points (two in five go wide), Hard at one of
// the three inside the goal, Medium plays Hard's kick on odd draws of 0-8 and Easy's on even.
// Keeping: Easy dives to a random position on three draws of nine and stays otherwise;
// Medium dives at random on even draws and keeps as Hard on odd; Hard reads the kick: it
// stays in the middle against aim point 0, takes dive 0 against aim points 1 and 3, dive 1
// otherwise.
#pragma once

#include <functional>
#include <string>

#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_12;
class Level_12_Swipe;

class Level_12_AI : public ComputerPlayer {
public:
    static constexpr float kKickDelay = 0.5f;

    Handle<Level_12> gameController;
    Handle<Level_12_Swipe> _Swipe;
    // The random source: an integer in [min, max). The game's own by default; tests stub it.
    std::function<int(int, int)> draw;

    void MakeMove();
    void _MakeMove();
    void MakeRandomMove();
    void MakeMediumMove();
    void MakeHardMove();
    void MakeGolieMove();

    std::string typeName() const override { return "Level_12_AI"; }

private:
    int pick(int min, int max);
    void kickAt(int aimIndex);
    void diveTo(int diveIndex);
    void diveAtRandom();
    void keepAsHard();
};

}  // namespace fo::game
