// The computer's blue paddle. It eases toward its target every frame; the target is chosen
// a tenth of a second after each paddle hit, wall bounce or paddle pass: the point where the
// ball is forecast to reach blue's end (clamped to blue's reach), or a random point of
// blue's zone. Easy forecasts one time in three, Medium every other time (counting red's
// returns), Hard always; Hard also meets the ball a little to one side, so its return goes
// wide of red's paddle rather than straight back onto it.
#pragma once

#include <string>

#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_23;
class Level_23_Trigger;

class Level_23_AI : public ComputerPlayer {
public:
    static constexpr float kThinkDelay = 0.1f;
    static constexpr float kFollow = 5;  // of the way to the target a second
    // How far to one side of the ball Hard stands to send it back at its widest angle.
    static constexpr float kAimAside = 0.3f;

    Handle<Level_23> level;
    Handle<GameObject> myRacket;
    Handle<Level_23_Trigger> myTrigger;
    Vec3 targetPos;
    Vec3 hitPoint;
    int a = 0;  // red's returns counted, for Easy's and Medium's choice

    // Chooses a new target kThinkDelay later; each call keeps its own flag.
    void MakeMove(bool canIncrement);
    void _MakeMove(bool canIncrement);
    void MakeRandomMove(bool canIncrement);
    void MakeMediumMove(bool canIncrement);
    void MakeHardMove();
    void MakeExactTarget();
    void MakeRandomTarget();
    void MakeMoveFirstHit() { MakeExactTarget(); }
    // A new match: the paddle's start as target, nothing forecast, nothing counted.
    void ResetPlan(Vec3 start);

    void update() override;
    void inspect(Inspector& out) const override;

private:
    // The sideways offset from the forecast at which blue's return lands farthest from red's
    // paddle: none, or kAimAside to either side.
    float aimAside() const;

public:
    std::string typeName() const override { return "Level_23_AI"; }
};

}  // namespace fo::game
