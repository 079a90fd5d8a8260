/*
 * Turns the difficulty and random draws into kicks and dives on the level. A kick runs from
 * MakeMove through the delayed _MakeMove to a move for the difficulty, and ends in kickAt. Keeping
 * starts at MakeGolieMove and ends in diveTo, or in no dive. Hard keeping reads the level's
 * footBalTarget, so that must already hold the present kick when MakeGolieMove runs.
 */
#include "game/levels/12_penalty_kicks/level_12_ai.hpp"

#include "engine/core/random.hpp"
#include "game/levels/12_penalty_kicks/level_12.hpp"
#include "game/levels/12_penalty_kicks/level_12_swipe.hpp"

namespace fo::game {

int Level_12_AI::pick(int min, int max) { return draw ? draw(min, max) : random().range(min, max); }

void Level_12_AI::MakeMove() { schedule("_MakeMove", kKickDelay, [this] { _MakeMove(); }); }

void Level_12_AI::_MakeMove() {
    Level_12* g = gameController.get();
    // The turn may have changed during the delay, so it is checked again and a late move is
    // dropped.
    if (!g || g->currentState != GameState::AITurn) return;
    switch (currentDifficulty) {
        case Difficulty::Easy: MakeRandomMove(); break;
        case Difficulty::Medium: MakeMediumMove(); break;
        case Difficulty::Hard: MakeHardMove(); break;
    }
}

void Level_12_AI::MakeRandomMove() { kickAt(pick(0, Level_12_Swipe::kAimPoints)); }

void Level_12_AI::MakeMediumMove() {
    if (pick(0, 9) % 2 == 1) MakeHardMove();
    else MakeRandomMove();
}

// The upper bound is exclusive: this draws 0, 1 or 2.
void Level_12_AI::MakeHardMove() { kickAt(pick(0, 3)); }

void Level_12_AI::kickAt(int aimIndex) {
    Level_12* g = gameController.get();
    Level_12_Swipe* s = _Swipe.get();
    if (!g || !s) return;
    if (auto target = s->aimPoint(aimIndex)) {
        g->footBalTarget = *target;
        g->ShootFootBallByPlayer2(*target);
    }
}

void Level_12_AI::MakeGolieMove() {
    switch (currentDifficulty) {
        case Difficulty::Easy: {
            const int r = pick(0, 9);
            if (r % 3 == 0) diveAtRandom();
            break;
        }
        case Difficulty::Medium:
            if (pick(0, 9) % 2 == 0) diveAtRandom();
            else keepAsHard();
            break;
        case Difficulty::Hard: keepAsHard(); break;
    }
}

void Level_12_AI::keepAsHard() {
    Level_12* g = gameController.get();
    if (!g) return;
    const int aim = g->footBalTarget.index;
    if (aim == 0) return;  // the middle is where it stands
    diveTo(aim == 1 || aim == 3 ? 0 : 1);
}

void Level_12_AI::diveAtRandom() {
    Level_12_Swipe* s = _Swipe.get();
    if (!s || s->allGoalKeeperPoints.empty()) return;
    // Two positions give a draw of 0 or 1; the check above keeps the range from being empty.
    diveTo(pick(0, int(s->allGoalKeeperPoints.size())));
}

void Level_12_AI::diveTo(int diveIndex) {
    Level_12* g = gameController.get();
    Level_12_Swipe* s = _Swipe.get();
    if (!g || !s) return;
    if (auto target = s->divePosition(diveIndex)) g->SetGoliePos(target->position);
}

}  // namespace fo::game
