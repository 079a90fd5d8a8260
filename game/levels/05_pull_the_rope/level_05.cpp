/*
 * Runs a match of several bouts between two tappers. ResetBoard opens the first bout by setting
 * boutOpen_; while that flag is up, every physics step judges the pair. A win closes the bout,
 * then either schedules the next one or ends the match. The next one comes through ResetBattle and
 * _ResetCustom, which ready both sides, raise the flag again and restart the computer's taps.
 */
#include "game/levels/05_pull_the_rope/level_05.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/services/ads_manager.hpp"

namespace fo::game {

void Level_05::onLevelAwake() {
    // The camera is fitted: a taller screen shows more above and below, so each side's
    // button and count go to the end it actually shows.
    for (size_t i = 0; i < sideEnds.size(); ++i) {
        GameObject* end = sideEnds[i].get();
        if (!end) continue;
        // Index 1 goes to the top and any other to the bottom: with an adjusted size of 5 and an
        // inset of 1, they land at 4 and -4.
        float y = AdjustedSize() - endInset;
        end->transform().localPosition.y = i == 1 ? y : -y;
    }
    showButtons(false);
    BeginContract();
}

void Level_05::showButtons(bool shown) {
    for (const auto& b : offBtns) setActive(b, shown);
}

void Level_05::hideComputersButton() {
    if (offBtns.size() > 1) setActive(offBtns[1], false);
}

void Level_05::ResetBoard() {
    showButtons(true);
    // Lowering the flag ends a tap chain left from the last match when it wakes from its rest.
    // With two human players, MakeMove is not called here to stop it.
    if (Level_05_AI* ai = aiController.get()) ai->isFighting = false;
    Level_05_Sumo* red = redSumo.get();
    Level_05_Sumo* blue = blueSumo.get();
    for (Level_05_Sumo* s : {red, blue}) {
        if (!s) continue;
        s->winTimes = 0;
        s->jumps = 0;
        s->ShowWinTimes();
    }
    if (red) red->ReadyForNextBattle();
    if (blue) blue->ReadyForNextBattle();
    boutOpen_ = true;
    if (currentPlayer == Player::AI) {
        // Must follow showButtons(true), which has just shown both sides' buttons.
        hideComputersButton();
        if (Level_05_AI* ai = aiController.get()) ai->MakeMove();
    }
}

void Level_05::StartNewGame() {
    if (currentState == GameState::GameOver) {
        log().debug("Level_05: restart ignored, the match is over");
        return;
    }
    Level::StartNewGame();
}

void Level_05::SumoJump(bool isRed) {
    Level_05_Sumo* red = redSumo.get();
    Level_05_Sumo* blue = blueSumo.get();
    if (!red || !blue) return;
    // Once either side has won the bout, taps from both are dropped.
    if (red->isWin || blue->isWin || currentState == GameState::GameOver) return;
    (isRed ? red : blue)->Jump();
}

void Level_05::fixedUpdate() {
    // A heave keeps the pair sliding after the tap: the bout is judged as they move.
    if (boutOpen_) CheckWinCondition();
}

void Level_05::CheckWinCondition() {
    if (!boutOpen_ || currentState == GameState::GameOver) return;
    Level_05_Sumo* red = redSumo.get();
    Level_05_Sumo* blue = blueSumo.get();
    if (!red || !blue) return;
    red->CheckWin();
    blue->CheckWin();
    // If both sides are flagged in the same step, red takes the bout.
    Level_05_Sumo* winner = red->isWin ? red : blue->isWin ? blue : nullptr;
    if (!winner) return;
    // Closed before anything is scheduled, so the following physics steps cannot judge the same
    // win again and queue a second set-up.
    boutOpen_ = false;
    // The count is read after CheckWin. With three bouts needed, a winner at 2 gets another bout
    // and one at 3 ends the match.
    if (winner->winTimes < kBoutsToWin) {
        invoke("ResetBattle", kNextBoutDelay, [this] { ResetBattle(); });
        return;
    }
    showButtons(false);
    currentState = GameState::GameOver;
    ShowWinner(winner == red ? Player::Player1 : Player::Player2);
}

void Level_05::ResetBattle() {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(whisleClip, true);
    AdsManager* ads = AdsManager::instance(runtime());
    if (ads && ads->canShowAd()) {
        // With an ad, the set-up waits kAfterAdDelay; the bout stays closed until _ResetCustom
        // runs.
        ads->AdInLevel(kAdDelay);
        invoke("_ResetCustom", kAfterAdDelay, [this] { _ResetCustom(); });
    } else {
        _ResetCustom();
    }
}

void Level_05::_ResetCustom() {
    if (currentState == GameState::GameOver) return;
    if (Level_05_Sumo* blue = blueSumo.get()) blue->ReadyForNextBattle();
    if (Level_05_Sumo* red = redSumo.get()) red->ReadyForNextBattle();
    boutOpen_ = true;
    if (currentPlayer == Player::AI) {
        hideComputersButton();
        if (Level_05_AI* ai = aiController.get()) ai->MakeMove();
    }
}

void Level_05::setAIDifficulty(int index) {
    Level_05_AI* ai = aiController.get();
    if (!ai) return;
    // An index that matches no difficulty leaves the current one in place.
    if (auto d = difficultyFromIndex(index)) {
        ai->currentDifficulty = *d;
    } else {
        log().debug("Level_05: difficulty " + std::to_string(index) + " is not Easy, Medium or Hard; kept " +
                    std::string(difficultyName(ai->currentDifficulty)));
    }
}

int Level_05::aiDifficulty() const {
    Level_05_AI* ai = aiController.get();
    return ai ? static_cast<int>(ai->currentDifficulty) : 0;
}

void Level_05::inspect(Inspector& out) const {
    Level::inspect(out);
    Level_05_Sumo* red = redSumo.get();
    Level_05_Sumo* blue = blueSumo.get();
    out.field("boutOpen", boutOpen_)
        .field("redWins", red ? red->winTimes : 0)
        .field("blueWins", blue ? blue->winTimes : 0);
}

}  // namespace fo::game
