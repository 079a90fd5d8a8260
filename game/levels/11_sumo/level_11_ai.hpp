// The computer's side of sumo push: it taps the blue wrestler at a steady rhythm, every
// 0.5 s on Easy, 0.35 s on Medium and 0.1 s on Hard, from shortly after a bout is set up
// until the bout is decided. One tapping activity at a time: a new MakeMove drops the
// pending start and stops a tap chain still running.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "game/base/enums.hpp"

namespace fo::game {

class Level_11;
class Level_11_Sumo;

class Level_11_AI : public Component {
public:
    // The wait before the first tap of a bout; the very first one in the controller's life
    // waits out the countdown instead (its length plus this extra).
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kAfterCountDown = 0.25f;

    Difficulty currentDifficulty = Difficulty::Easy;
    Handle<Level_11> gameController;
    Handle<Level_11_Sumo> myAISumo;
    bool isFighting = false;
    bool isFirstTime = true;

    // Seconds between taps at a difficulty.
    static float TapInterval(Difficulty d);

    void MakeMove();
    void _MakeMove();
    // Taps every `wait` seconds while fighting and the bout is open.
    Routine Fighting(float wait);
    void MakeRandomMove();
    void MakeMediumMove();
    void MakeHardMove();
    // One tap, unless the bout is decided.
    void FightingMethod();
    void ReadyAISumo() { MakeMove(); }
    // No tap chain and no pending start.
    void StopFighting();

    bool tapChainRunning() const { return runningRoutines() > 0; }
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_11_AI"; }

private:
    void startFighting(float wait);
    bool boutDecided() const;
    RoutineId chain_ = 0;
};

}  // namespace fo::game
