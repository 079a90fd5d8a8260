/*
 * Keeps the score, the spinning sound and the restarts of a match. Score adds a point, shows it
 * and hands over to the win test, which silences the sound once a side has won. After that,
 * GameOver makes both Score and StartNewGame return early, so the counts stand. Against the
 * computer, a start or a restart also has the AI component put its values on blue's top.
 */
#include "game/levels/03_spin_war/level_03.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/effects/animator.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/kit/gated_input.hpp"

namespace fo::game {

void Level_03::onLevelAwake() {
    computer = aiController;
    redWins = blueWins = 0;
    showCount(redWinText, redWins, false);
    showCount(blueWinText, blueWins, false);
    // Silent until a choice starts the match, and after that only if a sound manager exists and
    // allows sound.
    setSpinSound(false);
    BeginContract();
}

void Level_03::StartNewGameUsingChoice(Player player, GameState turn) {
    Level::StartNewGameUsingChoice(player, turn);
    const SoundManager* s = SoundManager::Instance(runtime());
    setSpinSound(s && s->CanPlaySound());
    if (player != Player::AI) return;
    if (GameObject* stick = blueJoystick.get()) stick->setActive(false);
    if (Level_03_AI* ai = aiController.get()) ai->MakeMove();
}

void Level_03::StartNewGame() {
    // After the win nothing plays again: the winner's top would move and its next exit
    // would score for the loser.
    if (currentState == GameState::GameOver) {
        log().debug("Level_03: restart ignored: the match is over");
        return;
    }
    // The base restart has to run first: a MakeMove scheduled before it would be dropped with the
    // other pending values.
    Level::StartNewGame();
    // The restart dropped the computer's pending values; with no countdown they hold at once.
    if (!playsComputer()) return;
    if (Level_03_AI* ai = aiController.get()) {
        if (inputGateOpen(runtime())) ai->_MakeMove();
        else ai->MakeMove();
    }
}

void Level_03::ResetBoard() {
    redWins = blueWins = 0;
    showCount(redWinText, redWins, false);
    showCount(blueWinText, blueWins, false);
    for (const Handle<Level_03_Spinner>& top : {redSpinner, blueSpinner})
        if (Level_03_Spinner* s = top.get()) s->ResetForMatch();
}

Vec2 Level_03::target() const {
    const GameObject* t = targetPoint.get();
    return t ? t->transform().position2D() : Vec2{0, 0};
}

const SoundClip* Level_03::hitClip() {
    // Caps the choice at the clips present: five clips give a choice of 3, two give 2, and an
    // empty list returns null before any index is drawn.
    const int choice = std::min<int>(kHitClipChoice, static_cast<int>(collides.size()));
    if (choice <= 0) return nullptr;
    return &collides[static_cast<size_t>(random().range(0, choice))];
}

void Level_03::Score(bool forRed) {
    if (currentState == GameState::GameOver) return;
    // A reference, so the increment lands in the member that CheckWinCondition reads next.
    int& count = forRed ? redWins : blueWins;
    ++count;
    showCount(forRed ? redWinText : blueWinText, count, true);
    CheckWinCondition();
}

void Level_03::CheckWinCondition() {
    if (decideFirstTo(redWins, blueWins, kPointsToWin)) setSpinSound(false);
}

void Level_03::setSpinSound(bool on) {
    AudioSource* a = rotation.get();
    if (!a) return;
    a->volume = on ? 1.0f : 0.0f;
    if (on) a->play();
    else a->stop();
}

void Level_03::showCount(const Handle<TextRenderer>& label, int value, bool zoom) {
    if (TextRenderer* t = label.get()) {
        t->text = std::to_string(value);
        Animator* pop = t->gameObject().getComponent<Animator>();
        if (zoom && pop) pop->setTrigger("Zoom");
    }
}

void Level_03::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("redWins", redWins).field("blueWins", blueWins);
}

}  // namespace fo::game
