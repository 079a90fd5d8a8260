// The computer's blue runner. Its look-ahead zone lies in the blue lane, about 1.4 s of
// scroll ahead of the runner, and is on only while the runner may flip. Each hurdle that
// comes into it is one more seen (`a`), and the move for it is exact or not by difficulty:
//
// | Difficulty | exact when          | share of hurdles |
// | Easy       | `a` is even         | 1/2              |
// | Medium     | `a` not a multiple of 3 | 2/3          |
// | Hard       | always              | all              |
//
// A hurdle on the floor or the ceiling wants a flip when it is a coin on the other surface or
// an obstacle on this one: an exact move flips at once, any other flips on a toss of 1/2. A
// coin in the middle is met by a flip jumpWait (1.2 s) later, timed to pass through it: an
// exact move always, any other on the toss. Nothing after the match is over.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/physics2d/collision_listener2d.hpp"
#include "game/match/computer_player.hpp"

namespace fo {
class Collider2D;
}

namespace fo::game {

class Level_25;
class Level_25_Runner;
class Level_25_Hurdle;

class Level_25_AI : public ComputerPlayer, public CollisionListener2D {
public:
    Handle<Level_25> level;
    Handle<Collider2D> _collider;
    Handle<Level_25_Runner> myRunner;
    Handle<Level_25_Hurdle> hurdle;
    int a = 0;
    float jumpWait = 1.2f;
    // The toss of a move that is not exact; the runtime's seeded random unless a test puts
    // its own in.
    std::function<bool()> toss;

    // Whether the move for the `a`-th hurdle seen is exact at a difficulty.
    static bool exactFor(Difficulty d, int a);

    void SetEnable(bool on);
    void MakeMove(Level_25_Hurdle& seen);
    void MakeRandomMove();
    void MakeMediumMove();
    void MakeHardMove();
    void MakeRandomTarget() { Move(false); }
    void MakeExactTarget() { Move(true); }
    void Move(bool exact);
    void Jump();
    // Nothing seen, nothing pending, the zone off: for a new match.
    void Reset();

    void onTriggerEnter2D(Collider2D& other) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_25_AI"; }

private:
    bool over() const;
    bool tossed();
};

}  // namespace fo::game
