#include "game/kit/tap_duel/tap_rhythm.hpp"

#include "game/kit/tap_duel/tap_duel.hpp"
#include "game/match/game_manager.hpp"

namespace fo::game {

float TapRhythm::TapInterval(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return 0.5f;
        case Difficulty::Medium: return 0.35f;
        case Difficulty::Hard: return 0.1f;
    }
    return 0.5f;
}

void TapRhythm::MakeMove() {
    isFighting = false;
    float delay = kStartDelay;
    if (isFirstTime) {
        isFirstTime = false;
        GameManager* gm = GameManager::Instance(runtime());
        delay = (gm ? gm->countDownTime : 1.5f) + kAfterCountDown;
    }
    // Two set-ups close together (a restart during the wait) must not leave two tap chains:
    // the new start replaces whatever was pending or running.
    schedule("_MakeMove", delay, [this] { _MakeMove(); });
}

void TapRhythm::_MakeMove() {
    isFighting = true;
    switch (currentDifficulty) {
        case Difficulty::Easy: MakeRandomMove(); break;
        case Difficulty::Medium: MakeMediumMove(); break;
        case Difficulty::Hard: MakeHardMove(); break;
    }
}

void TapRhythm::MakeRandomMove() { play(Fighting(TapInterval(Difficulty::Easy))); }
void TapRhythm::MakeMediumMove() { play(Fighting(TapInterval(Difficulty::Medium))); }
void TapRhythm::MakeHardMove() { play(Fighting(TapInterval(Difficulty::Hard))); }

bool TapRhythm::boutDecided() const {
    TapDuelist* me = myAISumo.get();
    TapDuel* g = gameController.get();
    return !me || !g || me->boutDecided() || g->currentState == GameState::GameOver;
}

Routine TapRhythm::Fighting(float seconds) {
    // One tap, a rest, and again while the bout lasts: the same as a routine that starts
    // itself afresh after each rest.
    while (!boutDecided()) {
        if (isFighting) FightingMethod();
        co_await wait(seconds);
        if (boutDecided() || !isFighting) break;
    }
}

void TapRhythm::FightingMethod() {
    if (boutDecided()) return;
    if (TapDuelist* me = myAISumo.get()) me->Jump();
}

void TapRhythm::inspect(Inspector& out) const {
    ComputerPlayer::inspect(out);
    out.field("isFighting", isFighting).field("isFirstTime", isFirstTime).field("tapChainRunning", tapChainRunning());
}

}  // namespace fo::game
