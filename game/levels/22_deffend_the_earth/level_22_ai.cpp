/*
 * Steers the blue arm in two separate steps. A missile report passes through MakeMove to a delayed
 * _MakeMove, which only sets targetRotation, while update moves the arm toward that angle frame by
 * frame. Init has to run before either does anything, and Halt closes both through canMakeMove.
 */
#include "game/levels/22_deffend_the_earth/level_22_ai.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/random.hpp"
#include "game/levels/22_deffend_the_earth/level_22.hpp"
#include "game/levels/22_deffend_the_earth/level_22_hand.hpp"
#include "game/levels/22_deffend_the_earth/planet_rules.hpp"

namespace fo::game {

void Level_22_AI::Init() {
    canMakeMove = true;
    a = picks = exactPicks = 0;
    targetRocket = {};
    // Starting from the arm's own angle keeps it still until the first pick.
    if (Level_22_Hand* h = blueHand.get()) targetRotation = h->rotation();
    currSpeed = defence::computerTurnRate(currentDifficulty);
}

void Level_22_AI::Halt() {
    canMakeMove = false;
    stopActivity();
}

void Level_22_AI::MakeMove(GameObject& carrier, bool increment) {
    if (!canMakeMove) return;
    // Still aiming at one in the air.
    if (GameObject* aimed = targetRocket.get(); aimed && aimed->activeInHierarchy()) return;
    // Kept as a handle because the carrier can be destroyed during the delay.
    targetRocket = carrier.handle();
    canIncrement = increment;
    schedule("_MakeMove", 0.1f, [this] { _MakeMove(); });
}

void Level_22_AI::_MakeMove() {
    if (!canMakeMove) return;
    bool exact = true;
    switch (currentDifficulty) {
        case Difficulty::Easy:
            // On Easy the count runs 1, 2, 3, so the first two picks are random and the third is
            // exact; on Medium the second is.
            if (canIncrement) ++a;
            exact = a % 3 == 0;
            break;
        case Difficulty::Medium:
            if (canIncrement) ++a;
            exact = a % 2 == 0;
            break;
        case Difficulty::Hard: break;
    }
    GameObject* rocket = targetRocket.get();
    ++picks;
    // If the missile is already gone, even an exact turn falls back to a random angle.
    if (exact && rocket) {
        ++exactPicks;
        targetRotation = rocket->transform().localRotationZ();
    } else {
        targetRotation = float(random().range(0, 360));
    }
}

void Level_22_AI::update() {
    if (GameObject* m = marker.get()) m->transform().setLocalRotationZ(targetRotation);
    Level_22_Hand* hand = blueHand.get();
    Level_22* l = level.get();
    if (!canMakeMove || !hand || !l || !l->playing()) return;
    // At a rate of 1.7 and a frame of 0.02 s the arm closes 0.034 of the gap, about 3 degrees out
    // of 90, so it slows as it nears the target.
    const float turn = defence::turnToward(hand->rotation(), targetRotation, time().deltaTime * currSpeed);
    if (turn != 0) hand->setRotation(hand->rotation() + turn);
}

void Level_22_AI::inspect(Inspector& out) const {
    ComputerPlayer::inspect(out);
    out.field("canMakeMove", canMakeMove)
        .field("targetRotation", targetRotation)
        .field("currSpeed", currSpeed)
        .field("a", a)
        .field("picks", picks)
        .field("exactPicks", exactPicks);
}

}  // namespace fo::game
