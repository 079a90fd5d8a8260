// The computer's runner: once the mines are armed it is given one of the two safe tiles and,
// after its reaction delay, walks straight to it at blue's speed, stopping on it. The delay
// is 0.1 s at Hard, 0.1-0.3 s at Medium and 0.3-0.6 s at Easy, growing by 0.1 s (Medium) or
// 0.15 s (Easy) every three rounds; blue's speed is 0.7 (Easy), 0.85 (Medium) or 1 (Hard) of
// the runner's own.
#pragma once

#include <string>

#include "engine/core/random.hpp"
#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_20;
class Level_20_Character;

class Level_20_AI : public ComputerPlayer {
public:
    // The smallest stop distance: a step at full speed travels 0.1.
    static constexpr float kFewestError = 0.1f;

    static float speedFactor(Difficulty d);
    // The delay before it sets off, for a round after `detonateCount` rounds.
    static float reactionDelay(Difficulty d, int detonateCount, Random& random);

    Handle<Level_20> level;
    Handle<Level_20_Character> _blueCharacter;
    Vec2 target;
    float _error = kFewestError;
    Vec2 _moveDir;
    bool canMove = false;
    float rotationAngle = 180;

    // Once a match against the computer: blue's speed for the difficulty. A second call
    // changes nothing.
    void Init();
    void SetTarget(Vec2 point);
    void SetDirection();
    void CanMove(bool value);
    bool initialised() const { return initialised_; }
    float lastDelay() const { return lastDelay_; }

    void fixedUpdate() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_20_AI"; }

private:
    void arrive();

    bool initialised_ = false;
    float lastDelay_ = 0;
};

}  // namespace fo::game
