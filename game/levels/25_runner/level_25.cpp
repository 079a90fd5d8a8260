/*
 * Runs a timed race between two lanes, in which the higher count at the deadline wins. Waking
 * places the lanes and clears the board; a new game then waits out the countdown before
 * OnCompleteTimer starts the runners, hurdles, scrolling and computer together and sets the
 * deadline. UpdateScore changes the counts during play, and CheckWinCondition stops everything and
 * names the winner. A restart clears the way through the base class and returns to OnCompleteTimer
 * without the countdown wait.
 */
#include "game/levels/25_runner/level_25.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/effects/animator.hpp"
#include "game/kit/resume_play.hpp"
#include "game/levels/25_runner/level_25_hurdle.hpp"
#include "game/match/game_manager.hpp"

namespace fo::game {

// The lanes are placed before ResetBoard puts the runners on their floors, and BeginContract comes
// last, when the board is ready.
void Level_25::onLevelAwake() {
    computer = aiController;
    placeSides();
    lastcurrentPlayer = currentPlayer;
    lastcurrentState = currentState;
    showOverlay(false);
    ResetBoard();
    BeginContract();
}

// A taller screen shows more above and below: each lane keeps its floor near its own edge,
// and the gap between the lanes grows.
void Level_25::placeSides() {
    // Only y changes: an edge of 5 puts red's lane at -5 and blue's at 5.
    const float edge = AdjustedSize();
    if (GameObject* g = redSide.get()) g->transform().localPosition.y = -edge;
    if (GameObject* g = blueSide.get()) g->transform().localPosition.y = edge;
}

void Level_25::StartNewGameUsingChoice(Player player, GameState turn) {
    Level::StartNewGameUsingChoice(player, turn);
    // Used when no GameManager exists to give the countdown length.
    float wait = 1.5f;
    if (GameManager* gm = GameManager::Instance(runtime())) wait = gm->countDownTime;
    invoke("OnCompleteTimer", wait, [this] { OnCompleteTimer(); });
}

// Refused after the decision, so a late restart cannot undo a result.
void Level_25::StartNewGame() {
    if (over()) {
        log().debug("Level_25: restart ignored: the match is over");
        return;
    }
    // Cancels the spawner, the deadline, the computer's pending jumps and every flip.
    Level::StartNewGame();
    resumeOnceGateOpens(*this, [this] { OnCompleteTimer(); });
}

// Both timers must go: an old deadline would cut the next race short, and an old start would set a
// cleared board running. Handles that no longer resolve are skipped.
void Level_25::ResetBoard() {
    running_ = false;
    cancelInvoke("CheckWinCondition");
    cancelInvoke("OnCompleteTimer");
    if (Level_25_HurdleController* c = _controller.get()) c->Clear();
    redCount = blueCount = 0;
    showCount(redWinText, 0, false);
    showCount(blueWinText, 0, false);
    if (Level_25_AI* ai = aiController.get()) ai->Reset();
    for (const Handle<Level_25_Runner>& h : {redRunner, blueRunner})
        if (Level_25_Runner* r = h.get()) r->PlaceOnFloor();
    for (const Handle<Level_25_Scroll>& h : movingEnvironment)
        if (Level_25_Scroll* s = h.get()) s->Rewind();
    if (Level_25_Scroll* s = spawnParent.get()) s->Rewind();
}

void Level_25::setScrolling(bool on) {
    for (const Handle<Level_25_Scroll>& h : movingEnvironment)
        if (Level_25_Scroll* s = h.get()) on ? s->Play() : s->Stop();
    if (Level_25_Scroll* s = spawnParent.get()) on ? s->Play() : s->Stop();
}

// The first hurdle is spawned directly, so play does not open with a wait.
void Level_25::OnCompleteTimer() {
    if (over()) return;
    running_ = true;
    redCount = blueCount = 0;
    // Adding 0 leaves the count alone but shows it with the zoom, which ResetBoard leaves out.
    UpdateScore(true, 0);
    UpdateScore(false, 0);
    for (const Handle<Level_25_Runner>& h : {redRunner, blueRunner})
        if (Level_25_Runner* r = h.get()) r->SetEnabled(true);
    if (Level_25_HurdleController* c = _controller.get()) c->SpawnHurdle();
    setScrolling(true);
    showOverlay(true);
    // With two people playing this switches the computer off.
    if (Level_25_AI* ai = aiController.get()) ai->SetEnable(playsComputer());
    invoke("CheckWinCondition", float(winTimer), [this] { CheckWinCondition(); });
}

void Level_25::UpdateScore(bool isRed, int value) {
    if (over()) return;
    int& count = isRed ? redCount : blueCount;
    // A penalty cannot take a count below zero: 2 with -1 gives 1, while 0 with -1 stays 0.
    count = std::max(0, count + value);
    showCount(isRed ? redWinText : blueWinText, count, true);
}

// Play is stopped before the winner is shown, so the counts compared at the end are final.
void Level_25::CheckWinCondition() {
    if (over()) return;
    showOverlay(false);
    setScrolling(false);
    running_ = false;
    currentState = GameState::GameOver;
    for (const Handle<Level_25_Runner>& h : {redRunner, blueRunner})
        if (Level_25_Runner* r = h.get()) r->SetEnabled(false);
    if (Level_25_AI* ai = aiController.get()) {
        // A jump already queued would otherwise still fire after the decision; the same goes for
        // the next hurdle below.
        ai->cancelInvoke("Jump");
        ai->SetEnable(false);
    }
    if (Level_25_HurdleController* c = _controller.get()) c->cancelInvoke("SpawnHurdle");
    // The comparison is strict, so equal counts, 0 to 0 included, go to Player2.
    ShowWinner(blueCount < redCount ? Player::Player1 : Player::Player2);
}

void Level_25::showOverlay(bool on) {
    if (Canvas* c = myCanvas.get()) c->gameObject().setActive(on);
}

// The text is set even where the label has no Animator; only the zoom is then left out.
void Level_25::showCount(const Handle<TextRenderer>& label, int value, bool zoom) {
    TextRenderer* t = label.get();
    if (!t) return;
    t->text = std::to_string(value);
    Animator* pop = zoom ? t->gameObject().getComponent<Animator>() : nullptr;
    if (pop) pop->setTrigger("Zoom");
}

void Level_25::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("redCount", redCount).field("blueCount", blueCount).field("running", running_);
}

}  // namespace fo::game
