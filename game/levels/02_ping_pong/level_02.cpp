/*
 * Keeps the table tennis score and sets the board up again for a new match. The ball reports its
 * exit through ScorePoint, parks itself, then calls CheckWinCondition, so the count is raised
 * before it is tested. Once the match is over, points and restarts are turned away.
 */
#include "game/levels/02_ping_pong/level_02.hpp"

#include "engine/core/log.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/02_ping_pong/level_02_ai.hpp"
#include "game/levels/02_ping_pong/level_02_ball.hpp"
#include "game/levels/02_ping_pong/level_02_trigger.hpp"
#include "game/services/ads_manager.hpp"

namespace fo::game {

void Level_02::onLevelAwake() {
    computer = aiController;
    // A taller screen shows more above and below: the scores stand at the ends it shows.
    const float end = AdjustedSize() - scoreInset;
    // Red has the lower end, hence the minus: an AdjustedSize() of 12 less the 1.6 inset gives y
    // -10.4 for red and 10.4 for blue.
    if (GameObject* g = redScore.get()) g->transform().localPosition.y = -end;
    if (GameObject* g = blueScore.get()) g->transform().localPosition.y = end;
    redWins = blueWins = 0;
    showScore(true, false);
    showScore(false, false);
    BeginContract();
}

void Level_02::ResetBoard() {
    redWins = blueWins = 0;
    showScore(true, false);
    showScore(false, false);
    // ServeFrom rather than ResetBall: the ball goes to red's spot wherever it lies, and no win
    // check runs.
    if (Level_02_Ball* b = ball.get()) b->ServeFrom(true);
    for (const auto& t : {redTrigger, blueTrigger})
        if (Level_02_Trigger* z = t.get()) z->GoHome();
    // Drops a pick still pending from the last rally, which would otherwise replace the home
    // target.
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
    ++(red ? redWins : blueWins);
    showScore(red, true);
    if (AdsManager* ads = AdsManager::instance(runtime())) ads->AdInLevel();
}

void Level_02::CheckWinCondition() { decideFirstTo(redWins, blueWins, kPointsToWin); }

void Level_02::PlayHitClip() {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(ballHitClip, true);
}

void Level_02::showScore(bool red, bool zoom) {
    if (TextRenderer* t = (red ? redWinText : blueWinText).get()) t->text = std::to_string(red ? redWins : blueWins);
    // A reset rewrites the label without the pop; a scored point plays it.
    Animator* pop = zoom ? (red ? redZoom : blueZoom).get() : nullptr;
    if (pop) pop->setTrigger("Zoom");
}

void Level_02::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("redWins", redWins).field("blueWins", blueWins);
}

}  // namespace fo::game
