/*
 * Keeps the score of a dragon match and starts, restarts and clears what plays in it. Choosing a
 * mode sets the ball spawner and, against the computer, its dragon going after the countdown.
 * During play points arrive through AddPoints, while the win is decided separately in
 * CheckWinCondition. A restart passes through the base class and then waits for play to open
 * before ResumePlay starts the same two again.
 */
#include "game/levels/31_happy_dragons/level_31.hpp"

#include "engine/core/log.hpp"
#include "engine/effects/animator.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "game/kit/resume_play.hpp"
#include "game/levels/31_happy_dragons/dragon_rules.hpp"
#include "game/match/game_manager.hpp"

namespace fo::game {

using namespace dragons;

void Level_31::onLevelAwake() {
    computer = aiController;
    placeEnds();
    redWins = blueWins = 0;
    showCount(redWinText, redWins, false);
    showCount(blueWinText, blueWins, false);
    BeginContract();
}

// A taller screen shows more above and below: each end stands at the edge it shows, where
// FitCamera has put that end's wall.
// Each bite button reaches from beyond its edge to the middle line.
void Level_31::placeEnds() {
    const float edge = AdjustedSize();
    if (GameObject* g = redEnd.get()) g->transform().localPosition.y = -edge;
    if (GameObject* g = blueEnd.get()) g->transform().localPosition.y = edge;
    // With the edge at 10 the area is 12 high and centred at 4, so it covers local y from -2 to
    // 10: 2 past the end and all the way to the middle line. This relies on each button's local +y
    // pointing toward the middle.
    constexpr float kBeyond = 2;
    for (const Handle<GameObject>& h : {redBtn, blueBtn}) {
        BoxCollider2D* area = h.get() ? h.get()->getComponent<BoxCollider2D>() : nullptr;
        if (!area) continue;
        area->setSize({area->size().x, edge + kBeyond});
        area->setOffset({0, (edge - kBeyond) / 2});
    }
}

void Level_31::StartNewGameUsingChoice(Player player, GameState turn) {
    Level::StartNewGameUsingChoice(player, turn);
    setActive(blueBtn, player != Player::AI);
    // Stands in only when there is no GameManager to give the countdown's length. The spawner and
    // the computer get the same delay, so they start together.
    float wait = 1.5f;
    if (GameManager* gm = GameManager::Instance(runtime())) wait = gm->countDownTime;
    if (Level_31_BallSpawner* s = ballSpawner.get()) s->StartSpawning(wait);
    if (player == Player::AI)
        if (Level_31_AI* ai = aiController.get()) ai->MakeMove(wait);
}

void Level_31::StartNewGame() {
    if (currentState == GameState::GameOver) {
        log().debug("Level_31: restart ignored: the match is over");
        return;
    }
    Level::StartNewGame();
    // The restart cancelled the spawner and the computer; they start again once play is open
    // (at once from the in-game button, after the countdown from within it).
    resumeOnceGateOpens(*this, [this] { ResumePlay(); });
}

// Runs later than the restart that asked for it, so the state is checked again here. The delays
// are 0 because the waiting has already been done.
void Level_31::ResumePlay() {
    if (currentState == GameState::GameOver) return;
    if (Level_31_BallSpawner* s = ballSpawner.get()) s->StartSpawning(0);
    if (playsComputer())
        if (Level_31_AI* ai = aiController.get()) ai->MakeMove(0);
}

// Puts the score, balls, dragons and tallies back to their starting values but sets nothing going;
// that is left to ResumePlay.
void Level_31::ResetBoard() {
    redWins = blueWins = 0;
    showCount(redWinText, redWins, false);
    showCount(blueWinText, blueWins, false);
    if (Level_31_BallSpawner* s = ballSpawner.get()) s->Clear();
    for (const Handle<Level_31_Dragon>& h : {redDragon, blueDragon}) {
        if (Level_31_Dragon* d = h.get()) {
            d->Rest();
            d->bites = d->swallowed = 0;
        }
    }
    if (Level_31_AI* ai = aiController.get()) ai->attempts = ai->bites = 0;
}

// Adds without a floor, so a -1 at nil shows "-1". Reaching 50 decides nothing here: a side that
// goes to 50 and then loses a point before CheckWinCondition is called stands at 49 and has not
// won.
bool Level_31::AddPoints(bool red, int points) {
    if (currentState == GameState::GameOver || matchDecided()) return false;
    int& count = red ? redWins : blueWins;
    count += points;
    showCount(red ? redWinText : blueWinText, count, true);
    return true;
}

void Level_31::CheckWinCondition() { decideFirstTo(redWins, blueWins, kPointsToWin); }

// A missing label is skipped, and a label without an Animator still gets its new text, just no
// zoom.
void Level_31::showCount(const Handle<TextRenderer>& label, int value, bool zoom) {
    TextRenderer* t = label.get();
    if (!t) return;
    t->text = std::to_string(value);
    Animator* pop = zoom ? t->gameObject().getComponent<Animator>() : nullptr;
    if (pop) pop->setTrigger("Zoom");
}

void Level_31::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("redWins", redWins).field("blueWins", blueWins);
}

}  // namespace fo::game
