// The computer opponent of pool: the blue side. Half a second after its turn begins it
// shoots: Easy straight at a random blue ball (a little off to one side), Medium at a
// random blue ball toward the pocket nearest it (and as Hard once seven red or five blue
// balls are down), Hard at the blue ball and pocket whose aim point lies nearest the cue
// ball. With no blue ball left on the table every difficulty plays the black.
#pragma once

#include <string>

#include "game/base/enums.hpp"
#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_10;
class Level_10_Ball;

class Level_10_AI : public ComputerPlayer {
public:
    static constexpr float kShotDelay = 0.5f;
    static constexpr float kEasySpread = 0.175f;  // Easy's sideways miss, either way
    static constexpr int kMediumRedLimit = 6;      // more red balls down: Medium plays Hard
    static constexpr int kMediumBlueLimit = 4;     // more blue balls down: likewise

    Handle<Level_10> gameController;

    // Schedules the shot kShotDelay later; with the gate closed, kShotDelay after it opens.
    void MakeMove();
    // The shot itself: only in the computer's turn with the table at rest and the gate
    // open; with the gate closed it asks again next frame.
    void _MakeMove();
    void MakeRandomMove() { _MakeRandomMove(); }
    void _MakeRandomMove();
    void MakeMediumMove() { _MakeMediumMove(); }
    void _MakeMediumMove();
    void MakeHardMove();

    // A blue ball still on the table, drawn at random; the black when none is left (none
    // without a black either).
    Level_10_Ball* RandomTarget();

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_10_AI"; }
};

}  // namespace fo::game
