// The computer's blue needle. Each fresh candy, it gives the needle's path follower the path
// of the candy's shape (the outline's middle line, moved by the needle's distance from its
// tip), back at its start; half a second after the countdown the first time, and half a
// second after every later fresh candy, it takes the needle up and sets it going along the
// path: 0.5 units a second at Easy, 1 at Medium, 1.5 at Hard. The wait is spent carrying the
// needle over to where the path begins. The needle never moves behind a closed input gate
// (a panel over the play, such as the offer of a locked shape): a move falling due behind
// one sets off when it goes, and a needle on its way stands still until it goes.
#pragma once

#include <string>

#include "engine/path/path.hpp"
#include "engine/path/path_follower.hpp"
#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_34;
class Level_34_Player;

class Level_34_AI : public ComputerPlayer {
public:
    static constexpr float kHandicap = 0.5f;
    static constexpr float kEasySpeed = 0.5f, kMediumSpeed = 1.0f, kHardSpeed = 1.5f;
    // How long carrying the needle to the path's start takes, at the end of the wait.
    static constexpr float kCarryTime = 0.4f;

    // --- Scene values, set by the builder ---------------------------------------------------
    Handle<Level_34> level;
    Handle<Level_34_Player> myPlayer;
    Path path_Star, path_Circle, path_Square, path_Pumpkin, path_Squid, path_Umberella;
    Handle<PathFollower> follower;  // on the blue needle

    // --- State ------------------------------------------------------------------------------
    bool makeMove = false;   // the needle is on its way round
    bool firstTime = false;  // its first move has been scheduled

    // A fresh candy: the path of its shape, from its start, and the move scheduled.
    void MakeMove();
    void _MakeMove();
    void MakeRandomMove() { Follow(kEasySpeed); }
    void MakeMediumMove() { Follow(kMediumSpeed); }
    void MakeHardMove() { Follow(kHardSpeed); }
    void StopFollower();
    // Holds the needle where it is while the gate is closed and lets it go on once it opens.
    void update() override;
    // A fresh candy's follower: back at the start and stopped against the computer, and put
    // out of action in a two-player match (where a person moves the needle).
    void ResetFollower(bool vsComputer);
    // The path the shape named `name` is cut along.
    const Path& PathFor(const std::string& name) const;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_34_AI"; }

private:
    void Follow(float speed);
    bool heldByGate_ = false;  // on its way round, stopped for a closed gate
};

}  // namespace fo::game
