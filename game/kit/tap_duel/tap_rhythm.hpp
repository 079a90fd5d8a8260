// The computer's side of a tap duel: it taps the blue figure at a steady rhythm, every
// 0.5 s on Easy, 0.35 s on Medium and 0.1 s on Hard, from shortly after a bout is set up
// until the bout is decided. Its one activity is either the start waiting to be made or
// the tap chain running, so a new MakeMove drops the pending start and stops a chain still
// running.
#pragma once

#include <string>

#include "engine/core/routine.hpp"
#include "game/match/computer_player.hpp"

namespace fo::game {

class TapDuel;
class TapDuelist;

class TapRhythm : public ComputerPlayer {
public:
    // The wait before the first tap of a bout; the very first one in the controller's life
    // waits out the countdown instead (its length plus this extra).
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kAfterCountDown = 0.25f;

    Handle<TapDuel> gameController;
    Handle<TapDuelist> myAISumo;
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
    void StopFighting() { stopActivity(); }

    bool tapChainRunning() const { return runningRoutines() > 0; }
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "TapRhythm"; }

private:
    bool boutDecided() const;
};

}  // namespace fo::game
