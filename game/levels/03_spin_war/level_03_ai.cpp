/*
 * Turns the difficulty into a chase speed and a knock-back and puts them on the top after the
 * countdown, or after a wait of 1.5 without a game manager. The difficulty is read when _MakeMove
 * runs, not when it is scheduled.
 */
#include "game/levels/03_spin_war/level_03_ai.hpp"

#include "game/levels/03_spin_war/level_03_spinner.hpp"
#include "game/match/game_manager.hpp"

namespace fo::game {

Level_03_AI::Values Level_03_AI::valuesFor(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return {200, 500};
        case Difficulty::Medium: return {350, 750};
        case Difficulty::Hard: return {500, 100};
    }
    return {200, 500};
}

void Level_03_AI::MakeMove() {
    float wait = 1.5f;
    if (GameManager* gm = GameManager::Instance(runtime())) wait = gm->countDownTime;
    schedule("_MakeMove", wait, [this] { _MakeMove(); });
}

void Level_03_AI::_MakeMove() {
    Level_03_Spinner* top = mySpinner.get();
    if (!top) return;
    const Values v = valuesFor(currentDifficulty);
    top->idleMovementSpeed = v.chaseSpeed;
    top->simpleForce = v.knockBack;
}

}  // namespace fo::game
