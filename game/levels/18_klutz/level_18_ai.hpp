// The computer's side: blue's runner walks straight up the track at the speed of the
// difficulty while the light is green and stands still from the start of each red light,
// half a second before the robot has turned round, so the watch never catches it. It
// steers round nothing; it can lose only by being outrun.
#pragma once

#include <string>

#include "engine/core/math.hpp"
#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_18;
class Level_18_Character;

class Level_18_AI : public ComputerPlayer {
public:
    Handle<Level_18> level;
    Handle<Level_18_Character> myCharacter;
    bool makeMovement = false;  // walk now
    float moveSpeed = 2;        // replaced by the difficulty's speed when play starts

    // Units per second, straight up.
    static float speedFor(Difficulty d);

    // The difficulty's speed and the first walk, once the countdown is over.
    void MakeMove();
    void _MakeMove();
    void OffMovement() { makeMovement = false; }

    // What the computer commands its runner this step: straight up while it walks, still
    // otherwise and once the match is over.
    Vec2 stepVelocity() const;

    void fixedUpdate() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_18_AI"; }
};

}  // namespace fo::game
