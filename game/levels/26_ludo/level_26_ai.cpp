/*
 * Plays blue's turns in two delayed halves. MakeMove starts a routine that rolls the die once the
 * delay has passed and input is open; AI_Deciison_To_Move stores the rolled steps and later picks
 * a token through moveBy. Both halves check again after their delay that it is still AITurn, since
 * the match may have changed meanwhile.
 */
#include "game/levels/26_ludo/level_26_ai.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/kit/gated_input.hpp"
#include "game/levels/26_ludo/level_26.hpp"
#include "game/levels/26_ludo/level_26_dice.hpp"
#include "game/levels/26_ludo/level_26_player.hpp"
#include "game/levels/26_ludo/level_26_token.hpp"
#include "game/levels/26_ludo/level_26_waypoint.hpp"
#include "game/levels/26_ludo/ludo_rules.hpp"

namespace fo::game {

void Level_26_AI::start() {
    // A player already assigned is kept; otherwise the level's blue side is taken.
    if (!player)
        if (Level_26* l = level.get()) player = l->bluePlayer;
}

void Level_26_AI::MakeMove() { play(RollWhenAllowed()); }

Routine Level_26_AI::RollWhenAllowed() {
    co_await wait(kRollDelay);
    // A roll refused by a panel (an ad, say) would leave the match waiting for ever: the
    // computer rolls the moment the gate opens again.
    co_await waitUntil([this] {
        // A missing level also ends the wait, and the check below then leaves without rolling.
        return !level || inputGateOpen(runtime());
    });
    Level_26* l = level.get();
    Level_26_Player* p = player.get();
    if (!l || !p || l->currentState != GameState::AITurn) co_return;
    if (Level_26_Dice* d = p->myDice.get()) d->RollDice();
}

void Level_26_AI::AI_Deciison_To_Move(int step) {
    // Stored because moveBy reads it after the delay. The difficulty is likewise read when the
    // delay ends, not now.
    stepCount = step;
    schedule("_AI_Deciison_To_Move", kMoveDelay, [this] {
        switch (currentDifficulty) {
            case Difficulty::Easy: MakeRandomMove(); break;
            case Difficulty::Medium: MakeMediumMove(); break;
            case Difficulty::Hard: MakeHardMove(); break;
        }
    });
}

void Level_26_AI::MakeRandomMove() { moveBy(Difficulty::Easy); }
void Level_26_AI::MakeMediumMove() { moveBy(Difficulty::Medium); }
void Level_26_AI::MakeHardMove() { moveBy(Difficulty::Hard); }

void Level_26_AI::moveBy(Difficulty rule) {
    Level_26* l = level.get();
    Level_26_Player* p = player.get();
    if (!l || !p || l->currentState != GameState::AITurn) return;
    std::vector<Level_26_Token*> offered;
    std::vector<ludo::AiCandidate> seen;
    for (const auto& h : p->availableTokensForAI) {
        Level_26_Token* t = h.get();
        if (!t) continue;
        // Where the move lands: a token at home enters on its first square.
        int target = t->isLocked ? 0 : t->stepNum + stepCount;
        // A token on step 10 with a roll of 4 looks at square 14; one still at home looks at
        // square 0 whatever the roll. The result may be null, which counts as no goal.
        Level_26_WayPoint* square = p->square(target);
        ludo::AiCandidate c;
        c.stepNum = t->stepNum;
        c.landsOnGoal = square && square->isWinPlace;
        if (square)
            for (Level_26_Token* other : square->Tokens())
                if (Level_26_Player* q = other->player.get(); q && q->isRed) c.landsOnRed = true;
        // The two lists grow together and skip the same dead handles, so the index chosen from
        // `seen` fits `offered`.
        offered.push_back(t);
        seen.push_back(c);
    }
    int pick = ludo::ChooseAiToken(rule, seen, stepCount, random());
    if (pick < 0) {
        // Never asked without an offered token; should it happen, the turn still passes.
        log().debug("Level_26_AI: nothing to move");
        // Without this the match would stay in AITurn with nobody left to act.
        p->NextMove();
        return;
    }
    offered[size_t(pick)]->MoveToken();
}

void Level_26_AI::inspect(Inspector& out) const {
    out.field("currentDifficulty", currentDifficulty).field("stepCount", stepCount);
}

}  // namespace fo::game
