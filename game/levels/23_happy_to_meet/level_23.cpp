/*
 * Runs the match around the puck: it schedules serves, counts goals, resets the table and declares
 * the winner. A new game serves after the countdown, while a restart serves once the gate opens.
 * Scoring and deciding are separate steps: Score only raises a count, and CheckWinCondition turns
 * the counts into a result. GameOver then blocks further serves, goals and restarts here.
 */
#include "game/levels/23_happy_to_meet/level_23.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/effects/animator.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/kit/resume_play.hpp"
#include "game/match/game_manager.hpp"

namespace fo::game {

void Level_23::onLevelAwake() {
    computer = aiController;
    // A taller screen shows more above and below: each count stands at the end it shows.
    const float end = std::min(AdjustedSize() - counterInset, counterReach);
    // With an inset of 0.6 and a reach of 8.4, a view size of 8 puts the counts at 7.4 from the
    // centre, and a size of 10 stops them at 8.4.
    if (GameObject* red = redCount.get()) red->transform().localPosition.y = -end;
    if (GameObject* blue = blueCount.get()) blue->transform().localPosition.y = end;
    redWins = blueWins = 0;
    showCount(redWinText, redWins, false);
    showCount(blueWinText, blueWins, false);
    BeginContract();
}

void Level_23::StartNewGameUsingChoice(Player player, GameState turn) {
    Level::StartNewGameUsingChoice(player, turn);
    // Without a GameManager to give the countdown's length, the serve waits 1.5 s.
    float wait = 1.5f;
    if (GameManager* gm = GameManager::Instance(runtime())) wait = gm->countDownTime;
    invoke("InitLevel", wait, [this] { InitLevel(); });
}

void Level_23::StartNewGame() {
    if (currentState == GameState::GameOver) {
        log().debug("Level_23: restart ignored: the match is over");
        return;
    }
    Level::StartNewGame();
    // The restart cancelled a serve still waiting for the countdown.
    resumeOnceGateOpens(*this, [this] { InitLevel(); });
}

void Level_23::InitLevel() {
    // The serve arrives by a delayed call, so the state is checked again when it runs.
    if (currentState == GameState::GameOver) return;
    if (Level_23_Ball* b = ball.get()) b->StartMovingBall();
}

void Level_23::ResetBoard() {
    redWins = blueWins = 0;
    showCount(redWinText, redWins, false);
    showCount(blueWinText, blueWins, false);
    auto back = [](const Handle<GameObject>& paddle, Vec3 at) {
        if (GameObject* p = paddle.get()) p->transform().setPosition(at);
    };
    back(redPaddle, redPaddleStart);
    back(bluePaddle, bluePaddleStart);
    if (Level_23_Trigger* t = redTrigger.get()) t->ResetTarget(redPaddleStart);
    if (Level_23_Trigger* t = blueTrigger.get()) t->ResetTarget(bluePaddleStart);
    // The computer eases its paddle toward its target each frame, so a stale target would pull the
    // paddle off its start again; resetting the plan also cancels a choice still pending.
    if (Level_23_AI* ai = aiController.get()) ai->ResetPlan(bluePaddleStart);
    if (Level_23_Ball* b = ball.get()) b->PutOnSpot();
}

bool Level_23::chosenDifficultyIsHard() const {
    int d = playsComputer() ? aiDifficulty() : (ui() ? ui()->diffIndex : 0);
    return d == static_cast<int>(Difficulty::Hard);
}

bool Level_23::Score(bool forRed) {
    // A refused goal makes no sound and leaves both counts as they were.
    if (currentState == GameState::GameOver || matchDecided()) return false;
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(goalClip, true);
    int& count = forRed ? redWins : blueWins;
    ++count;
    showCount(forRed ? redWinText : blueWinText, count, true);
    return true;
}

void Level_23::CheckWinCondition() {
    if (currentState == GameState::GameOver) return;
    Player winner = Player::None;
    if (redWins >= kGoalsToWin) winner = Player::Player1;
    else if (blueWins >= kGoalsToWin) winner = Player::Player2;
    if (winner == Player::None) return;
    // Set before the winner is shown, so a repeated call returns at the top and the result is
    // announced once.
    currentState = GameState::GameOver;
    if (Level_23_Ball* b = ball.get())
        if (Rigidbody2D* body = b->rb.get()) body->setVelocity({});
    ShowWinner(winner);
}

void Level_23::showCount(const Handle<TextRenderer>& label, int value, bool zoom) {
    TextRenderer* t = label.get();
    if (!t) return;
    t->text = std::to_string(value);
    // Resets pass zoom as false, so a count returning to 0 changes without the pop; a label with
    // no animator still gets its new text.
    Animator* pop = zoom ? t->gameObject().getComponent<Animator>() : nullptr;
    if (pop) pop->setTrigger("Zoom");
}

void Level_23::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("redWins", redWins).field("blueWins", blueWins);
}

}  // namespace fo::game
