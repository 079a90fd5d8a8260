/*
 * Plays a match as a chain of rounds. StartNewGameUsingChoice zeroes the counters and schedules
 * the first RestartRound, which revives the runners and starts the ActivateMines coroutine. That
 * routine carries the round through to CheckWinCondition, which ends the match or leads back to
 * RestartRound, directly or by way of ShowDraw. Once currentState is GameOver, a late round timer
 * or a press of restart changes nothing.
 */
#include "game/levels/20_mines_are_coming/level_20.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/match/game_manager.hpp"
#include "game/levels/20_mines_are_coming/level_20_tile.hpp"
#include "game/services/ads_manager.hpp"

namespace fo::game {

void Level_20::onLevelAwake() {
    computer = aiController;
    detonateCount = 0;
    BeginContract();
}

void Level_20::StartNewGameUsingChoice(Player player, GameState turn) {
    Level::StartNewGameUsingChoice(player, turn);
    detonateCount = 0;
    roundsStarted = 0;
    if (Level_20_Character* blue = blueCharacter.get())
        if (Joystick* stick = blue->_joystick.get()) stick->gameObject().setActive(player != Player::AI);
    if (player == Player::AI) {
        if (Level_20_AI* ai = aiController.get()) {
            ai->gameObject().setActive(true);
            // Once a match: Init multiplies blue's speed, so a second call would compound it.
            ai->Init();
        }
    }
    // The first round waits for the countdown; without a GameManager it waits 1.5 s instead.
    const GameManager* gm = GameManager::Instance(runtime());
    invoke("RestartRound", gm ? gm->countDownTime : 1.5f, [this] { RestartRound(); });
}

void Level_20::StartNewGame() {
    // Without this return, copying lastcurrentState over GameOver could make over() false again
    // and reopen a decided match.
    if (over()) {
        log().debug("Level_20: restart ignored: the match is over");
        return;
    }
    currentPlayer = lastcurrentPlayer;
    currentState = lastcurrentState;
}

void Level_20::RestartRound() {
    if (over()) return;
    Level_20_Grid* board = grid.get();
    // With no usable board no routine starts and nothing here tries again, so the match stays
    // without rounds until RestartRound is called anew.
    if (!board || !board->canArm()) {
        log().debug("Level_20: no round: the board needs " + std::to_string(Level_20_Grid::kFewestTiles) +
                    " tiles or more");
        return;
    }
    // ShowAgain clears the death flag that CheckWinCondition reads, so a runner killed in a drawn
    // round doesn't count as dead in the next one.
    for (const Handle<Level_20_Character>& h : {redCharacter, blueCharacter})
        if (Level_20_Character* c = h.get()) {
            c->ShowAgain();
            c->CanMove(true);
        }
    if (Canvas* canvas = myCanvas.get()) canvas->gameObject().setActive(true);
    // After a round without deaths this call comes from inside ActivateMines itself, so the id can
    // be that of the routine now running. CheckWinCondition is therefore the last thing that
    // routine does.
    if (roundRoutine) stopRoutine(roundRoutine);
    ++roundsStarted;
    roundStartedAt = time().time;
    roundRoutine = startRoutine(ActivateMines());
}

Routine Level_20::ActivateMines() {
    co_await wait(kArmAfter);
    Level_20_Grid* board = grid.get();
    // If arming fails the routine ends here, with no blast, no death test and no following round.
    if (!board || !board->ActivateMines()) co_return;
    if (blueIsComputer()) {
        Level_20_AI* ai = aiController.get();
        // Despite their names these are the two tiles left safe. They are read after ActivateMines
        // has chosen them for this round.
        Level_20_Tile* first = board->lastFirstMine.get();
        Level_20_Tile* second = board->lastSecondMine.get();
        if (ai && first && second) ai->SetTarget(random().range(0, 2) == 1 ? first->AIPosition() : second->AIPosition());
    }

    // With the default of 3 this waits 2.25 s, so the warning comes 2.95 s into the round, the
    // blast at 3.95 s and blue's stop at 4.15 s. A mineExplodeTime below 0.75 would make the wait
    // negative.
    co_await wait(mineExplodeTime - kWarningBeforeDefault);
    if (Level_20_Grid* g = grid.get()) g->AnimateSkull();
    if (Level_20_Character* red = redCharacter.get()) red->CanMove(false);

    co_await wait(kBlastAfterWarning);
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(_explosionClip, true);
    if (Level_20_Grid* g = grid.get()) g->ExplodeMines();

    co_await wait(kBlueStopsAfterBlast);
    // The computer keeps its own canMove flag, and its fixedUpdate would set the velocity again if
    // only the character were stopped.
    if (blueIsComputer()) {
        if (Level_20_AI* ai = aiController.get()) ai->CanMove(false);
    } else if (Level_20_Character* blue = blueCharacter.get()) {
        blue->CanMove(false);
    }

    // The death test sees where the last physics step left both runners.
    co_await nextFixedStep();
    for (const Handle<Level_20_Character>& h : {redCharacter, blueCharacter})
        if (Level_20_Character* c = h.get()) c->CheckOverlapColliders();

    co_await wait(kResultAfterTest);
    CheckWinCondition();
}

// Settles a round from the two _isDead flags. The count goes up before the outcome is known, so
// draws and rounds without deaths also lengthen the computer's reaction delay.
void Level_20::CheckWinCondition() {
    if (over()) return;
    ++detonateCount;
    const Level_20_Character* red = redCharacter.get();
    const Level_20_Character* blue = blueCharacter.get();
    const bool redDead = red && red->_isDead, blueDead = blue && blue->_isDead;
    if (redDead && blueDead) {
        ShowDraw();
        return;
    }
    if (!redDead && !blueDead) {
        RestartRound();
        return;
    }
    for (const Handle<Level_20_Character>& h : {redCharacter, blueCharacter})
        if (Level_20_Character* c = h.get())
            if (Joystick* stick = c->_joystick.get()) stick->gameObject().setActive(false);
    // Set before the winner is shown, so a pending RestartRound or clearResult finds the match
    // over and leaves the result alone.
    currentState = GameState::GameOver;
    if (Level_20_AI* ai = aiController.get()) ai->stopActivity();
    // Exactly one runner is dead here, so a dead red means Player2 wins and otherwise blue died
    // and Player1 wins.
    ShowWinner(redDead ? Player::Player2 : Player::Player1);
}

void Level_20::ShowDraw() {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->LevelDrawSound();
    Level::ShowDraw();
    // An earlier draw's timer, if still pending, would wipe this draw's text too soon.
    cancelInvoke("_ClearResult");
    invoke("_ClearResult", kDrawShown, [this] { clearResult(); });
    // An in-level ad pauses the game 0.2 s on: the next round waits until it has been.
    AdsManager* ads = AdsManager::instance(runtime());
    if (ads && ads->canShowAd()) {
        ads->AdInLevel(kAdDelay);
        cancelInvoke("RestartRound");
        invoke("RestartRound", kRoundAfterAd, [this] { RestartRound(); });
    } else {
        // The new round starts under the "Draw!" text, which goes after 1 s, about 0.3 s after the
        // new mines are armed.
        RestartRound();
    }
}

void Level_20::clearResult() {
    if (over()) return;
    if (UIManager* u = ui()) setText(u->resultText, "");
}

void Level_20::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("detonateCount", detonateCount)
        .field("roundsStarted", roundsStarted)
        .field("mineExplodeTime", mineExplodeTime);
}

}  // namespace fo::game
