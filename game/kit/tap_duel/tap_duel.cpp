/*
 * Runs a tap duel match as a cycle of bouts. ResetBoard starts a match and _ResetCustom a later
 * bout; both ready the figures and then call openBout. While boutOpen_ is set, CheckWinCondition
 * judges the figures, and a decision clears the flag and either schedules ResetBattle or ends the
 * match.
 */
#include "game/kit/tap_duel/tap_duel.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/services/ads_manager.hpp"

namespace fo::game {

void TapDuel::onLevelAwake() {
    computer = aiController;
    // The camera is fitted: a taller screen shows more above and below, so each side's
    // button and count go to the end it actually shows.
    for (size_t i = 0; i < sideEnds.size(); ++i) {
        GameObject* end = sideEnds[i].get();
        if (!end) continue;
        // With an AdjustedSize of 5 and the default inset of 0.85, entry 0 goes to y -4.15 and
        // entry 1 to 4.15.
        float y = AdjustedSize() - endInset;
        end->transform().localPosition.y = i == 1 ? y : -y;
    }
    // Hidden before BeginContract, because a match may start inside that call and ResetBoard then
    // shows the buttons; hiding them afterwards would undo it.
    showButtons(false);
    BeginContract();
}

void TapDuel::showButtons(bool shown) {
    for (const auto& b : offBtns) setActive(b, shown);
}

void TapDuel::ResetBoard() {
    showButtons(true);
    if (TapRhythm* ai = aiController.get()) ai->isFighting = false;
    for (const auto& h : {redSumo, blueSumo}) {
        TapDuelist* s = h.get();
        if (!s) continue;
        s->winTimes = 0;
        s->jumps = 0;
        s->ShowWinTimes();
    }
    // Readied before openBout: a win flag left from the last bout would be taken as a fresh
    // decision at the next check.
    if (TapDuelist* red = redSumo.get()) red->ReadyForNextBattle();
    if (TapDuelist* blue = blueSumo.get()) blue->ReadyForNextBattle();
    openBout();
}

void TapDuel::openBout() {
    boutOpen_ = true;
    if (currentPlayer != Player::AI) return;
    if (offBtns.size() > 1) setActive(offBtns[1], false);
    if (TapRhythm* ai = aiController.get()) ai->MakeMove();
}

void TapDuel::StartNewGame() {
    if (currentState == GameState::GameOver) {
        log().debug(typeName() + ": restart ignored, the match is over");
        return;
    }
    Level::StartNewGame();
}

void TapDuel::SumoJump(bool isRed) {
    TapDuelist* red = redSumo.get();
    TapDuelist* blue = blueSumo.get();
    if (!red || !blue) return;
    // The computer's taps don't pass here; TapRhythm calls Jump directly after its own check.
    if (red->isWin || blue->isWin || currentState == GameState::GameOver) return;
    (isRed ? red : blue)->Jump();
}

void TapDuel::fixedUpdate() {
    // A tap keeps the figures sliding after it: the bout is judged as they move.
    if (boutOpen_) CheckWinCondition();
}

void TapDuel::CheckWinCondition() {
    if (!boutOpen_ || currentState == GameState::GameOver) return;
    TapDuelist* red = redSumo.get();
    TapDuelist* blue = blueSumo.get();
    if (!red || !blue) return;
    // Red is judged first. If both are over their lines in one step, red loses, and blue's check
    // returns early because it has already won.
    red->CheckWin();
    blue->CheckWin();
    TapDuelist* winner = red->isWin ? red : blue->isWin ? blue : nullptr;
    if (!winner) return;
    boutOpen_ = false;
    // AddWin has already counted this bout, so a third win arrives here as 3 and ends the match.
    if (winner->winTimes < kBoutsToWin) {
        invoke("ResetBattle", kNextBoutDelay, [this] { ResetBattle(); });
        return;
    }
    showButtons(false);
    currentState = GameState::GameOver;
    ShowWinner(winner == red ? Player::Player1 : Player::Player2);
}

void TapDuel::ResetBattle() {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(whisleClip, true);
    AdsManager* ads = AdsManager::instance(runtime());
    if (ads && ads->canShowAd()) {
        ads->AdInLevel(kAdDelay);
        // With an ad, the next bout opens two seconds after the decision instead of one; the
        // figures stay frozen meanwhile.
        invoke("_ResetCustom", kAfterAdDelay, [this] { _ResetCustom(); });
    } else {
        _ResetCustom();
    }
}

void TapDuel::_ResetCustom() {
    if (currentState == GameState::GameOver) return;
    if (TapDuelist* blue = blueSumo.get()) blue->ReadyForNextBattle();
    if (TapDuelist* red = redSumo.get()) red->ReadyForNextBattle();
    openBout();
}

void TapDuel::inspect(Inspector& out) const {
    Level::inspect(out);
    TapDuelist* red = redSumo.get();
    TapDuelist* blue = blueSumo.get();
    out.field("boutOpen", boutOpen_)
        .field("redWins", red ? red->winTimes : 0)
        .field("blueWins", blue ? blue->winTimes : 0);
}

}  // namespace fo::game
