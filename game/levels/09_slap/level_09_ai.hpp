// The computer opponent: it drives the blue hand. Holding the slap, it advances to its
// ready position and slaps every `wait` seconds (drawn once each time its slap routine
// starts); a hit keeps the slap, a miss ends the routine and passes the slap to red. When
// red slaps, it pulls its hand away after a random delay. It never flinches.
//
// | Difficulty | slap interval (s) | slap duration (s) | dodge delay (s) |
// | Easy       | 3 or 4            | 0.5               | 0.25 to 0.5     |
// | Medium     | 2, 3 or 4         | 0.35              | 0.25 to 0.4     |
// | Hard       | 2, 3 or 4         | 0.275             | 0.25 to 0.35    |
//
// Red's slap reaches the blue hand 0.35 s after it starts, so the dodge delay decides
// whether the computer's hand is clear in time.
#pragma once

#include <string>

#include "engine/core/routine.hpp"
#include "game/base/enums.hpp"
#include "game/match/computer_player.hpp"
#include "game/levels/09_slap/slap_hand.hpp"

namespace fo::game {

class Level_09;

// One difficulty's figures.
struct SlapTiming {
    int minWait, maxWait;   // whole seconds, both included
    float slapIntensity;    // seconds of the slap out, and of the return
    float minDodge, maxDodge;
};

class Level_09_AI : public ComputerPlayer {
public:
    Handle<Level_09> _script;
    Handle<SlapHand> AIHand;
    Vec3 origHandPos{0, 0, 0};
    bool isTurn = true;    // pending request to advance and start slapping
    bool nextSlap = true;  // false while a slap is in flight
    Handle<GameObject> Arrow;

    static SlapTiming timingFor(Difficulty d);

    void MakeMoveSlap();
    void MakeMoveDodge();
    void MakeRandomMoveSlap() { startSlapping(timingFor(Difficulty::Easy)); }
    void MakeMediumMoveSlap() { startSlapping(timingFor(Difficulty::Medium)); }
    void MakeHardMoveSlap() { startSlapping(timingFor(Difficulty::Hard)); }
    void MakeRandomMoveDodge() { scheduleDodge(timingFor(Difficulty::Easy)); }
    void MakeMediumMoveDodge() { scheduleDodge(timingFor(Difficulty::Medium)); }
    void MakeHardMoveDodge() { scheduleDodge(timingFor(Difficulty::Hard)); }
    // Slaps every `wait` seconds while the computer holds the slap and nobody has won.
    Routine AiSlap(int wait, float slapIntensity);
    void SlapingAnim(float speed);
    void DodgeHand();
    void orderWhileSlap();
    void resetOrder();

    // Back to the start of a match: it holds the slap and will advance.
    void ResetForMatch();

    void awake() override;
    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_09_AI"; }

private:
    void _MakeMoveSlap();
    void _MakeMoveDodge();
    void startSlapping(const SlapTiming& t);
    void scheduleDodge(const SlapTiming& t);
    // Takes the blue hand from the person who had it: one kind of controller per hand.
    void TakeOverHand();
    void slapLanded(float speed);
    bool holdsSlap() const;
    RoutineId slapRoutine_ = 0;
    int lastWait_ = 0;
    float lastDodgeDelay_ = 0;
};

}  // namespace fo::game
