/*
 * Runs the match as a loop of servings: a routine flickers the foods, leaves one on the table and
 * waits, and the serving closes when a hand takes the food or the time runs out. Closing books the
 * next one through the single delayed call "NextServing". Food can be taken only while
 * randomSpriteSelected is true and served_ names it; both are cleared together on a close, a win
 * and a reset. Hands report points through AddPoints and then CheckWinCondition, which stops the
 * loop for good until ResetBoard.
 */
#include "game/levels/19_glutonou_ghost/level_19.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/levels/19_glutonou_ghost/food_grab_rules.hpp"
#include "game/levels/19_glutonou_ghost/food_hand.hpp"
#include "game/levels/19_glutonou_ghost/level_19_ai.hpp"
#include "game/levels/19_glutonou_ghost/level_19_food.hpp"
#include "game/levels/19_glutonou_ghost/level_19_player.hpp"

namespace fo::game {

using namespace food;

// --- The servings ------------------------------------------------------------------------

void Level19::FoodSelection() {
    if (isWinnerDecided || currentState == GameState::GameOver) return;
    // Drops a start that is still waiting, so a direct call cannot be followed by a second
    // serving.
    cancelInvoke("NextServing");
    // Only an older serving can be running here: the next one is always started from the
    // delayed call, never from inside a serving.
    if (selectionRoutine != 0 && isRoutineRunning(selectionRoutine)) stopRoutine(selectionRoutine);
    // The number goes up before the routine starts, so a close from an older serving no longer
    // matches. ResetBoard leaves the count alone, which keeps numbers from repeating between
    // matches.
    selectionRoutine = startRoutine(_FoodSelection(++servingId_));
}

Routine Level19::_FoodSelection(uint64_t id) {
    notPicked = false;
    randomSpriteSelected = false;
    served_ = -1;
    const int n = static_cast<int>(sprites.size());
    if (n == 0) {
        log().debug("Level19: no foods on the table; the serving ends");
        co_return;
    }
    // Runs through all the foods as many times as there are foods: five foods make 25 pictures,
    // each held for cycleDelay.
    for (int pass = 0; pass < n; ++pass) {
        for (int i = 0; i < n; ++i) {
            showOnly(i);
            co_await wait(cycleDelay);
        }
    }
    // The last food of the flicker stays visible during this wait but cannot be taken, because
    // randomSpriteSelected is still false.
    co_await wait(randomDelay);
    // pickFood, when set, decides in place of the random draw, and its answer is brought into
    // range below.
    int pick = pickFood ? pickFood(n) : random().range(0, n);
    if (pick < 0 || pick >= n) {
        log().debug("Level19: food " + std::to_string(pick) + " picked of " + std::to_string(n) + "; taken modulo");
        // The second modulo is for negative picks: with 5 foods, -1 becomes -1 + 5 = 4, and 7
        // becomes 2.
        pick = ((pick % n) + n) % n;
    }
    showOnly(pick);
    // The food is shown and open to be taken before the computer is told to move.
    served_ = pick;
    randomSpriteSelected = true;
    if (PlayerVSAI)
        if (Level19_AI* ai = aiController.get()) ai->MakeMove();
    co_await wait(kFoodShownSeconds);
    // Reached only when nobody took the food, since TakeServedFood stops this routine.
    closeServing(id, true);
}

// Ends a serving once: the flag is lowered first, so a second call with the same id does nothing.
// The next serving is booked here for both outcomes, 2 seconds after an untaken food and 2.5 after
// a grab.
void Level19::closeServing(uint64_t id, bool untaken) {
    // A serving closes only itself: an older one never touches the food shown now.
    if (id != servingId_ || !randomSpriteSelected) return;
    randomSpriteSelected = false;
    notPicked = untaken;
    // Must come before served_ is cleared, since servedFood finds the food through it.
    if (Level19_Food* f = servedFood()) f->show(false);
    served_ = -1;
    scheduleNextServing(untaken ? kAfterUntakenSeconds : kAfterGrabSeconds);
}

// Cancelling first keeps at most one start waiting; the latest delay replaces the earlier one.
void Level19::scheduleNextServing(float delay) {
    if (isWinnerDecided) return;
    cancelInvoke("NextServing");
    invoke("NextServing", delay, [this] { FoodSelection(); });
}

// A fallback the hand calls half a second after a grab. Normally closeServing has already booked
// the next serving and this returns at once.
void Level19::RequestServing() {
    if (isWinnerDecided || nextServingPending() || servingRunning()) return;
    log().debug("Level19: no serving was coming; one is on its way");
    // The half second already gone is taken off: 2.5 - 0.5 leaves 2, so the serving still starts
    // 2.5 seconds after the grab.
    scheduleNextServing(kAfterGrabSeconds - kRestartCallSeconds);
}

// The first hand to call with the food now served gets it. Closing lowers the flag, so a later
// call for the same food returns false. Any other food, or a call during the flicker, is refused
// too.
bool Level19::TakeServedFood(Level19_Food& food, bool red) {
    if (!randomSpriteSelected || servedFood() != &food) return false;
    log().debug(std::string(red ? "red" : "blue") + " took food " + std::to_string(food.food_id));
    closeServing(servingId_, false);
    // The routine is still in its two-second wait; stopping it keeps servingRunning from reporting
    // a serving that is over.
    if (selectionRoutine != 0) stopRoutine(selectionRoutine);
    selectionRoutine = 0;
    return true;
}

// Null when nothing is served, which is index -1, and also when the food object itself is gone.
Level19_Food* Level19::servedFood() const {
    if (served_ < 0 || served_ >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[size_t(served_)].get();
}

bool Level19::nextServingPending() const { return isInvoking("NextServing"); }

// Both tests are needed: a serving that runs out leaves its old routine number behind.
bool Level19::servingRunning() const { return selectionRoutine != 0 && isRoutineRunning(selectionRoutine); }

void Level19::hideAllFoods() {
    for (const Handle<Level19_Food>& h : sprites)
        if (Level19_Food* f = h.get()) f->show(false);
}

// Sets every food at each call, so one left visible by an earlier step is hidden as well.
void Level19::showOnly(int index) {
    for (size_t i = 0; i < sprites.size(); ++i)
        if (Level19_Food* f = sprites[i].get()) f->show(static_cast<int>(i) == index);
}

// --- Points ------------------------------------------------------------------------------

bool Level19::AddPoints(bool red, int delta) {
    // Points that land after the win are refused, and the hand then shows no popup. The total has
    // no floor: a side with 2 points that takes the toadstool goes to -3.
    if (isWinnerDecided || currentState == GameState::GameOver || matchDecided()) {
        log().debug(std::string("Level19: points for ") + (red ? "red" : "blue") +
                    " came after the match was decided; not counted");
        return false;
    }
    (red ? redPoint : bluePoint) += delta;
    return true;
}

// The limit may be passed, as 18 + 4 = 22 also wins. Red is tested first, and a win on the blue
// side goes to the computer or the second player by mode.
void Level19::CheckWinCondition() {
    if (isWinnerDecided) return;
    Player winner = redPoint >= kPointsToWin    ? Player::Player1
                    : bluePoint >= kPointsToWin ? (PlayerVSAI ? Player::AI : Player::Player2)
                                                : Player::None;
    if (winner == Player::None) return;
    // Set before the cleanup, because FoodSelection and scheduleNextServing both check it and so
    // start nothing more.
    isWinnerDecided = true;
    currentState = GameState::GameOver;
    // No serving after the win: the one running ends with its food off the table.
    cancelInvoke("NextServing");
    if (selectionRoutine != 0) stopRoutine(selectionRoutine);
    selectionRoutine = 0;
    // A hand already on its way now finds nothing to take when it lands.
    randomSpriteSelected = false;
    served_ = -1;
    hideAllFoods();
    if (Level19_AI* ai = aiController.get()) ai->stopActivity();
    startRoutine(ShowWinnerWithTime(winner));
}

Routine Level19::ShowWinnerWithTime(Player winner) {
    co_await wait(kWinnerDelay);
    ShowWinner(winner);
}

// --- Level -------------------------------------------------------------------------------

void Level19::onLevelAwake() {
    // The board is reset here too, but ResetBoard books a serving only once started_ is set, so
    // the table waits for the choice of mode.
    computer = aiController;
    // A taller screen shows more at both ends: the score corners go to the ends it shows.
    const float edge = AdjustedSize() - cornerInset;
    if (GameObject* c = redCorner.get()) c->transform().localPosition.y = -edge;
    if (GameObject* c = blueCorner.get()) c->transform().localPosition.y = edge;
    keepOneControllerPerHand();
    setActive(canvas, false);
    ResetBoard();
    BeginContract();
}

// Keeps the first enabled controller on each hand and turns off later enabled ones, since two
// would both drive the same hand. Disabled ones are passed over and do not count as the one kept.
void Level19::keepOneControllerPerHand() {
    for (const Handle<FoodHand>* h : {&redHand, &blueHand}) {
        FoodHand* hand = h->get();
        if (!hand) continue;
        bool kept = false;
        for (Level_19_Player* c : hand->gameObject().getComponents<Level_19_Player>()) {
            if (!c->enabled()) continue;
            if (!kept) {
                kept = true;
                continue;
            }
            log().debug("Level19: a second controller on " + hand->gameObject().path() + " turned off");
            c->setEnabled(false);
        }
    }
}

// The mode and started_ are set before the base class takes over, because the first serving is
// booked only when started_ is true.
void Level19::StartNewGameUsingChoice(Player player, GameState turn) {
    PlayerVSAI = player == Player::AI;
    started_ = true;
    setActive(canvas, true);
    if (PlayerVSAI) setActive(aiManager, true);  // the computer takes the blue hand as it wakes
    Level::StartNewGameUsingChoice(player, turn);
}

// After the winning point a restart is dropped, so it cannot clear the board while the winner's
// screen is still due.
void Level19::StartNewGame() {
    if (isWinnerDecided) {
        log().debug("Level19: restart ignored, a side already has " + std::to_string(kPointsToWin) + " points");
        return;
    }
    Level::StartNewGame();
}

// Puts the table, hands and scores back to the start of a match. Foods are hidden and hands rested
// before the first serving is booked, 1.45 seconds ahead.
void Level19::ResetBoard() {
    isWinnerDecided = false;
    redPoint = bluePoint = 0;
    randomSpriteSelected = notPicked = false;
    served_ = -1;
    selectionRoutine = 0;
    hideAllFoods();
    for (const Handle<FoodHand>* h : {&redHand, &blueHand}) {
        FoodHand* hand = h->get();
        if (!hand) continue;
        hand->resetToRest();
        hand->showPoints(0);
        for (Level_19_Player* c : hand->gameObject().getComponents<Level_19_Player>()) c->ResetForMatch();
    }
    if (Level19_AI* ai = aiController.get()) ai->stopActivity();
    if (started_) scheduleNextServing(kFirstServingSeconds);
}

// isWinnerDecided is checked as well, so input stops with the winning point and not two seconds
// later when the winner is shown.
bool Level19::takesInput() const {
    return started_ && InputAllowed() && !isWinnerDecided && !matchDecided() &&
           currentState != GameState::GameOver;
}

void Level19::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("redPoint", redPoint)
        .field("bluePoint", bluePoint)
        .field("randomSpriteSelected", randomSpriteSelected)
        .field("notPicked", notPicked)
        .field("servingId", static_cast<int>(servingId_))
        .field("served", served_)
        .field("PlayerVSAI", PlayerVSAI)
        .field("isWinnerDecided", isWinnerDecided);
}

}  // namespace fo::game
