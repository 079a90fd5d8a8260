/*
 * Makes the computer's dragon bite at a fixed interval. MakeMove schedules _MakeMove, which reads
 * the difficulty once and starts the DetectAndJump loop with that interval.
 */
#include "game/levels/31_happy_dragons/level_31_ai.hpp"

#include "game/levels/31_happy_dragons/dragon_rules.hpp"
#include "game/levels/31_happy_dragons/level_31.hpp"
#include "game/levels/31_happy_dragons/level_31_dragon.hpp"

namespace fo::game {

using namespace dragons;

float Level_31_AI::biteEvery(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return kEasyBiteEvery;
        case Difficulty::Medium: return kMediumBiteEvery;
        case Difficulty::Hard: return kHardBiteEvery;
    }
    return kEasyBiteEvery;
}

void Level_31_AI::MakeMove(float waitTime) { schedule("_MakeMove", waitTime, [this] { _MakeMove(); }); }

void Level_31_AI::_MakeMove() { play(DetectAndJump(biteEvery(currentDifficulty))); }

// A missing level counts as over, so the loop ends.
bool Level_31_AI::over() const {
    const Level_31* l = level.get();
    return !l || l->currentState == GameState::GameOver;
}

// Bites first and waits afterwards: on Medium at 0, 1.5 and 3 s from its start. A refused bite
// still counts as an attempt. The end of the match is noticed on waking, before another bite.
Routine Level_31_AI::DetectAndJump(float wait) {
    while (!over()) {
        ++attempts;
        if (Level_31_Dragon* d = myDragon.get(); d && d->JumpAndAttack()) ++bites;
        co_await fo::wait(wait);
    }
}

void Level_31_AI::inspect(Inspector& out) const {
    ComputerPlayer::inspect(out);
    out.field("attempts", attempts).field("bites", bites);
}

}  // namespace fo::game
