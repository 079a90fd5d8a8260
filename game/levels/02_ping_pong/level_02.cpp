#include "game/levels/02_ping_pong/level_02.hpp"

#include "engine/core/log.hpp"
#include "engine/effects/animator.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/02_ping_pong/level_02_ai.hpp"
#include "game/levels/02_ping_pong/level_02_ball.hpp"
#include "game/levels/02_ping_pong/level_02_trigger.hpp"
#include "game/services/ads_manager.hpp"

namespace fo::game {

void Level_02::onLevelAwake() {
    computer = aiController;
    // A taller screen shows more above and below: the scores go to the ends it shows.
    auto toEnd = [&](const Handle<TextRenderer>& label, float y) {
        TextRenderer* t = label.get();
        GameObject* badge = t && t->gameObject().parent() ? t->gameObject().parent() : nullptr;
        if (badge) badge->transform().localPosition.y = y;
    };
    toEnd(redWinText, -(AdjustedSize() - scoreInset));
    toEnd(blueWinText, AdjustedSize() - scoreInset);
    redWins = blueWins = 0;
    showScore(redWinText, redWins, false);
    showScore(blueWinText, blueWins, false);
    BeginContract();
}

void Level_02::ResetBoard() {
    redWins = blueWins = 0;
    showScore(redWinText, redWins, false);
    showScore(blueWinText, blueWins, false);
    if (Level_02_Ball* b = ball.get()) b->ServeFrom(true);
    for (const auto& t : {redTrigger, blueTrigger})
        if (Level_02_Trigger* z = t.get()) z->GoHome();
    if (Level_02_AI* ai = aiController.get()) ai->GoHome();
}

void Level_02::StartNewGameUsingChoice(Player player, GameState turn) {
    // Against the computer nobody's finger moves the blue bat.
    if (Level_02_Trigger* z = blueTrigger.get()) z->SetTouchable(player != Player::AI);
    Level::StartNewGameUsingChoice(player, turn);
}

void Level_02::StartNewGame() {
    if (gameOver()) {
        log().debug("Level_02: restart ignored: the match is over");
        return;
    }
    Level::StartNewGame();
}

void Level_02::ScorePoint(table::Scorer scorer) {
    if (gameOver() || scorer == table::Scorer::None) return;
    bool red = scorer == table::Scorer::Red;
    int& count = red ? redWins : blueWins;
    ++count;
    showScore(red ? redWinText : blueWinText, count, true);
    if (AdsManager* ads = AdsManager::instance(runtime())) ads->AdInLevel();
}

void Level_02::CheckWinCondition() {
    if (gameOver()) return;
    Player winner = Player::None;
    if (redWins >= kPointsToWin) winner = Player::Player1;
    else if (blueWins >= kPointsToWin) winner = Player::Player2;
    if (winner == Player::None) return;
    currentState = GameState::GameOver;
    ShowWinner(winner);
}

void Level_02::PlayHitClip() {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(ballHitClip, true);
}

void Level_02::showScore(const Handle<TextRenderer>& label, int value, bool zoom) {
    TextRenderer* t = label.get();
    if (!t) return;
    t->text = std::to_string(value);
    if (!zoom) return;
    if (auto* a = t->gameObject().getComponent<Animator>()) a->setTrigger("Zoom");
}

void Level_02::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("redWins", redWins).field("blueWins", blueWins);
}

}  // namespace fo::game
