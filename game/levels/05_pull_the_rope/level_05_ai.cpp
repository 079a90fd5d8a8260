/*
 * Taps for one puller at a steady interval set by the difficulty. MakeMove cancels any tapping
 * under way and schedules _MakeMove, which raises isFighting and starts the Fighting routine. That
 * routine is kept in chain_, so a later start can stop it, and it ends by itself once the bout is
 * decided or isFighting is lowered.
 */
#include "game/levels/05_pull_the_rope/level_05_ai.hpp"

#include "engine/core/log.hpp"
#include "game/match/game_manager.hpp"
#include "game/levels/05_pull_the_rope/level_05.hpp"

namespace fo::game {

float Level_05_AI::TapInterval(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return 0.5f;
        case Difficulty::Medium: return 0.35f;
        case Difficulty::Hard: return 0.1f;
    }
    return 0.5f;
}

void Level_05_AI::StopFighting() {
    cancelInvoke("_MakeMove");
    if (chain_ != 0) stopRoutine(chain_);
    chain_ = 0;
}

void Level_05_AI::MakeMove() {
    isFighting = false;
    // Two set-ups close together (a restart during the wait) must not leave two tap chains.
    StopFighting();
    float delay = kStartDelay;
    // The first call also waits out the countdown: 1.5 s with no manager, plus a quarter second,
    // gives 1.75 s. Later calls wait kStartDelay.
    if (isFirstTime) {
        isFirstTime = false;
        GameManager* gm = GameManager::Instance(runtime());
        delay = (gm ? gm->countDownTime : 1.5f) + kAfterCountDown;
    }
    invoke("_MakeMove", delay, [this] { _MakeMove(); });
}

void Level_05_AI::_MakeMove() {
    isFighting = true;
    switch (currentDifficulty) {
        case Difficulty::Easy: MakeRandomMove(); break;
        case Difficulty::Medium: MakeMediumMove(); break;
        case Difficulty::Hard: MakeHardMove(); break;
    }
}

void Level_05_AI::MakeRandomMove() { startFighting(TapInterval(Difficulty::Easy)); }
void Level_05_AI::MakeMediumMove() { startFighting(TapInterval(Difficulty::Medium)); }
void Level_05_AI::MakeHardMove() { startFighting(TapInterval(Difficulty::Hard)); }

void Level_05_AI::startFighting(float wait) {
    if (chain_ != 0) stopRoutine(chain_);
    chain_ = startRoutine(Fighting(wait));
}

bool Level_05_AI::boutDecided() const {
    Level_05_Sumo* me = myAISumo.get();
    Level_05* g = gameController.get();
    // A missing puller or game counts as decided, so the tapping stops instead of running on
    // without a target.
    return !me || !g || me->boutDecided() || g->currentState == GameState::GameOver;
}

Routine Level_05_AI::Fighting(float seconds) {
    // One tap, a rest, and again while the bout lasts: the same as a routine that starts
    // itself afresh after each rest.
    while (!boutDecided()) {
        if (isFighting) FightingMethod();
        co_await wait(seconds);
        // Checked again after the rest, since the bout may have ended or the flag dropped
        // meanwhile. The tap comes before the rest, so Hard taps at 0, 0.1, 0.2 s and so on.
        if (boutDecided() || !isFighting) break;
    }
}

void Level_05_AI::FightingMethod() {
    if (boutDecided()) return;
    if (Level_05_Sumo* me = myAISumo.get()) me->Jump();
}

void Level_05_AI::inspect(Inspector& out) const {
    out.field("currentDifficulty", currentDifficulty)
        .field("isFighting", isFighting)
        .field("isFirstTime", isFirstTime)
        .field("tapChainRunning", tapChainRunning());
}

}  // namespace fo::game
