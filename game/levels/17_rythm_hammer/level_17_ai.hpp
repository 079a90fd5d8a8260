// The computer's blue side. It hammers in the first phase and places in the second, each on
// a steady rhythm drawn once by difficulty (see hammer::strokeInterval and
// hammer::placingInterval), and never aims: a stroke drives in whatever is under the hammer
// at that moment.
//
// Hammering starts half a second after red's first placing touch and goes on until the last
// nail of the phase reaches the wall or the clock ends the phase. Placing starts half a
// second after the roles change and stops when its ten nails are down (it claims each one
// before it reaches out, so never an eleventh) or the match is decided.
//
// When it wakes it switches the blue hand's input controller off: against the computer the
// blue end answers no touch and no key.
#pragma once

#include <string>

#include "engine/core/routine.hpp"
#include "game/levels/17_rythm_hammer/hammer_rules.hpp"
#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_17;
class Level17_Player;

class Level_17_AI : public ComputerPlayer {
public:
    Handle<Level_17> gameController;
    Handle<Level17_Player> AiHand;  // the blue hand
    // Ends its hammering (the clock ended the first phase).
    bool stopTurn = false;
    // Its nail counter: each nail it places is given the next number, the tenth 30.
    int id = hammer::kNailTemplateId;
    // The rhythms drawn for this match (0 until drawn), and what it did, for the dump and
    // the tests.
    float strokeWait = 0, placingWait = 0;
    int strokesMade = 0, nailsPlaced = 0;

    void MakeMoveHitttinNails();
    void _MakeMoveHitNails();
    void MakeRandomMoveHitNail() { startHammering(Difficulty::Easy); }
    void MakeMediumMoveHitNail() { startHammering(Difficulty::Medium); }
    void MakeHardMoveHitNail() { startHammering(Difficulty::Hard); }
    Routine _HittingNails(float wait);
    // One stroke.
    void HittingNails();

    void MakeMoveNailPlacing();
    void _MakeMoveNailPalce();
    void MakeRandomMove() { startPlacing(Difficulty::Easy); }
    void MakeMediumMove() { startPlacing(Difficulty::Medium); }
    void MakeHardMove() { startPlacing(Difficulty::Hard); }
    Routine _NailPlacing(float wait);
    // One nail.
    void PlacingNails();

    // Nothing running, nothing counted: the start of a match.
    void ResetForMatch();

    void onEnable() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_17_AI"; }

private:
    void startHammering(Difficulty d);
    void startPlacing(Difficulty d);
    bool hammers() const;
};

}  // namespace fo::game
