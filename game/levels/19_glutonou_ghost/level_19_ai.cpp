/*
 * Runs the computer's turn as a chain of two named, delayed calls: a fixed look, then a wait drawn
 * from the difficulty's range, after which the hand is asked to reach. Nothing is decided early,
 * so the last step looks again at the match and the hand.
 */
#include "game/levels/19_glutonou_ghost/level_19_ai.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/levels/19_glutonou_ghost/food_grab_rules.hpp"
#include "game/levels/19_glutonou_ghost/food_hand.hpp"
#include "game/levels/19_glutonou_ghost/level_19.hpp"
#include "game/levels/19_glutonou_ghost/level_19_player.hpp"

namespace fo::game {

ReachDelay Level19_AI::delayFor(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return {0.5f, 1.0f};
        case Difficulty::Medium: return {0.35f, 0.75f};
        case Difficulty::Hard: return {0.1f, 0.25f};
    }
    // A value outside the three cases gets Easy's range.
    return {0.5f, 1.0f};
}

void Level19_AI::awake() { TakeOverHand(); }

void Level19_AI::TakeOverHand() {
    FoodHand* h = AIHand.get();
    if (!h) {
        log().debug("Level19_AI: no hand to drive");
        return;
    }
    // Goes through all the controllers, since a hand may carry two; one left enabled would keep
    // answering presses.
    for (Level_19_Player* c : h->gameObject().getComponents<Level_19_Player>())
        if (c->enabled()) c->setEnabled(false);
    h->zoomsScore = true;
    if (Level19* g = _script.get()) h->showPoints(g->bluePoint);
}

void Level19_AI::MakeMove() {
    schedule("_MakeMove", food::kComputerLookSeconds, [this] { _MakeMove(); });
}

void Level19_AI::_MakeMove() {
    switch (currentDifficulty) {
        case Difficulty::Easy: MakeRandomMove(); break;
        case Difficulty::Medium: MakeMediumMove(); break;
        case Difficulty::Hard: MakeHardMove(); break;
    }
}

void Level19_AI::reachAfter(ReachDelay d) {
    // With bounds 0.35 and 0.75 a draw of 0.5 is kept in lastDelay and used as the wait.
    lastDelay = drawDelay ? drawDelay(d.min, d.max) : random().range(d.min, d.max);
    schedule("PickFoodItem", lastDelay, [this] { PickFoodItem(); });
}

void Level19_AI::PickFoodItem() {
    Level19* g = _script.get();
    FoodHand* h = AIHand.get();
    // The match may have been decided during the wait.
    if (!g || !h || g->isWinnerDecided) return;
    if (h->busy()) {
        log().debug("Level19_AI: the hand is still busy; no reach for this food");
        return;
    }
    // Counts only the reaches the hand accepted.
    if (h->PickFoodItem()) ++reaches;
}

void Level19_AI::inspect(Inspector& out) const {
    ComputerPlayer::inspect(out);
    out.field("lastDelay", lastDelay).field("reaches", reaches);
}

}  // namespace fo::game
