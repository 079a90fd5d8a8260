// The computer's blue paddle. It eases toward its target every frame; the target is chosen
// a tenth of a second after each paddle hit, wall bounce or paddle pass: the point where the
// ball is forecast to reach blue's end (clamped to blue's reach), or a random point of
// blue's zone. Easy forecasts one time in three, Medium every other time (counting paddle
// passes), Hard always.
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

    Handle<Level_23> level;
    Handle<GameObject> myRacket;
    Handle<Level_23_Trigger> myTrigger;
    Vec3 targetPos;
    Vec3 hitPoint;
    int a = 0;  // paddle passes counted, for Easy's and Medium's choice

    // Chooses a new target kThinkDelay later; each call keeps its own flag.
    void MakeMove(bool canIncrement);
    void _MakeMove(bool canIncrement);
    void MakeRandomMove(bool canIncrement);
    void MakeMediumMove(bool canIncrement);
    void MakeHardMove() { MakeExactTarget(); }
    void MakeExactTarget();
    void MakeRandomTarget();
    void MakeMoveFirstHit() { MakeExactTarget(); }
    // A new match: the paddle's start as target, nothing forecast, nothing counted.
    void ResetPlan(Vec3 start);

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_23_AI"; }
};

}  // namespace fo::game
