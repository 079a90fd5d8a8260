/*
 * Walks the computer's runner from a flag and a speed. MakeMove waits out the countdown, or 1.5
 * seconds without a game manager, and then _MakeMove sets the speed and, on green, the flag. Each
 * fixed step turns the two into a velocity for the runner, unless it is dead or has won.
 */
#include "game/levels/18_klutz/level_18_ai.hpp"

#include "game/levels/18_klutz/level_18.hpp"
#include "game/match/game_manager.hpp"

namespace fo::game {

float Level_18_AI::speedFor(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return 0.9f;
        case Difficulty::Medium: return 1.35f;
        case Difficulty::Hard: return 1.75f;
    }
    return 0.9f;
}

void Level_18_AI::MakeMove() {
    float wait = 1.5f;
    if (GameManager* gm = GameManager::Instance(runtime())) wait = gm->countDownTime;
    schedule("_MakeMove", wait, [this] { _MakeMove(); });
}

void Level_18_AI::_MakeMove() {
    // Read here and not in MakeMove, so a difficulty changed during the countdown still counts.
    moveSpeed = speedFor(currentDifficulty);
    // It sets off with the green light; should that not be on (yet), the next green sets it off.
    const Level_18* g = level.get();
    const Level_18_Robot* robot = g ? g->_Robot.get() : nullptr;
    // This only raises the flag; on red it is left as it was, and OffMovement lowers it.
    if (robot && robot->inGreenPhase()) makeMovement = true;
}

Vec2 Level_18_AI::stepVelocity() const {
    const Level_18* g = level.get();
    if (!g || g->gameOver() || !makeMovement) return {0, 0};
    return {0, moveSpeed};
}

void Level_18_AI::fixedUpdate() {
    const Level_18* g = level.get();
    if (!g || !g->playsComputer()) return;
    Level_18_Character* me = myCharacter.get();
    if (!me || me->isDead || me->isWin) return;
    // A zero velocity is passed on too, so standing still is also a command.
    me->Drive(stepVelocity());
}

void Level_18_AI::inspect(Inspector& out) const {
    ComputerPlayer::inspect(out);
    out.field("makeMovement", makeMovement).field("moveSpeed", moveSpeed);
}

}  // namespace fo::game
