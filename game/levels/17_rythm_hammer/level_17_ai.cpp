/*
 * Plays blue by two timed loops, one that hammers and one that places. Each is started through a
 * delayed call that picks the difficulty, draws one interval from its range and then repeats at
 * that interval. The loops act through the blue hand, and the level decides whether an action
 * counts: strokes need the computer to be the hammerer, and nails must be claimed with TakeNail
 * first.
 */
#include "game/levels/17_rythm_hammer/level_17_ai.hpp"

#include "engine/core/random.hpp"
#include "game/levels/17_rythm_hammer/level17_player.hpp"
#include "game/levels/17_rythm_hammer/level_17.hpp"
#include "game/levels/17_rythm_hammer/level_17_hand_input.hpp"

namespace fo::game {

using namespace hammer;

void Level_17_AI::onEnable() {
    // The blue end is the computer's: no touch or key of a person plays for it.
    if (Level_17* g = gameController.get())
        if (Level_17_Blue* b = g->blueInput.get()) b->setEnabled(false);
}

// False while red hammers and in a match between two people, where blue's hammerer is Player2.
bool Level_17_AI::hammers() const {
    const Level_17* g = gameController.get();
    return g && g->inPlay() && g->currentPlayer == Player::AI;
}

// --- Hammering -----------------------------------------------------------------------------

void Level_17_AI::MakeMoveHitttinNails() {
    schedule("_MakeMoveHitNails", kComputerStartsAfter, [this] { _MakeMoveHitNails(); });
}

void Level_17_AI::_MakeMoveHitNails() {
    switch (currentDifficulty) {
        case Difficulty::Easy: MakeRandomMoveHitNail(); break;
        case Difficulty::Medium: MakeMediumMoveHitNail(); break;
        case Difficulty::Hard: MakeHardMoveHitNail(); break;
    }
}

void Level_17_AI::startHammering(Difficulty d) {
    const Interval i = strokeInterval(d);
    strokeWait = random().range(i.min, i.max);
    play(_HittingNails(strokeWait));
}

Routine Level_17_AI::_HittingNails(float every) {
    auto goesOn = [this] {
        const Level_17* g = gameController.get();
        return g && g->inPlay() && !g->stopHittingNails && !stopTurn;
    };
    while (goesOn()) {
        co_await wait(every);
        // stopTurn is tested again because the clock may have ended the phase during the wait.
        // After a change by the last nail, HittingNails itself refuses, as red is the hammerer by
        // then.
        if (!stopTurn) HittingNails();
    }
}

void Level_17_AI::HittingNails() {
    if (!hammers()) return;
    Level17_Player* hand = AiHand.get();
    if (!hand) return;
    ++strokesMade;
    hand->HittingNailsBlue();
}

// --- Placing -------------------------------------------------------------------------------

void Level_17_AI::MakeMoveNailPlacing() {
    schedule("_MakeMoveNailPalce", kComputerStartsAfter, [this] { _MakeMoveNailPalce(); });
}

void Level_17_AI::_MakeMoveNailPalce() {
    switch (currentDifficulty) {
        case Difficulty::Easy: MakeRandomMove(); break;
        case Difficulty::Medium: MakeMediumMove(); break;
        case Difficulty::Hard: MakeHardMove(); break;
    }
}

void Level_17_AI::startPlacing(Difficulty d) {
    const Interval i = placingInterval(d);
    placingWait = random().range(i.min, i.max);
    play(_NailPlacing(placingWait));
}

// A refused claim does not end the loop; it tries again after the next wait, until ten claims have
// brought blueNails to 0 or the match is decided.
Routine Level_17_AI::_NailPlacing(float every) {
    auto goesOn = [this] {
        const Level_17* g = gameController.get();
        return g && g->blueNails > 0 && g->inPlay();
    };
    while (goesOn()) {
        co_await wait(every);
        PlacingNails();
    }
}

void Level_17_AI::PlacingNails() {
    Level_17* g = gameController.get();
    Level17_Player* hand = AiHand.get();
    // Claimed before the hand moves, so a nail on its way counts already.
    if (!g || !hand || !g->TakeNail(false)) return;
    // Raised only after a successful claim, so the numbers run without gaps; otherwise the tenth
    // nail would not carry kLastNailId, by which NailAtWall knows to close the phase.
    ++id;
    ++nailsPlaced;
    hand->PlaceWithWholeHand(id);
}

void Level_17_AI::ResetForMatch() {
    // Stopping comes first: an old hammering loop left alive would carry on once stopTurn is
    // cleared.
    stopActivity();
    stopTurn = false;
    id = kNailTemplateId;
    strokeWait = placingWait = 0;
    strokesMade = nailsPlaced = 0;
}

void Level_17_AI::inspect(Inspector& out) const {
    ComputerPlayer::inspect(out);
    out.field("stopTurn", stopTurn)
        .field("id", id)
        .field("strokeWait", strokeWait)
        .field("placingWait", placingWait)
        .field("strokesMade", strokesMade)
        .field("nailsPlaced", nailsPlaced);
}

}  // namespace fo::game
