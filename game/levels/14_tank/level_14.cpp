/*
 * Keeps the score of a tank duel and decides when it ends. A hit enters through LoseHitPoint,
 * which takes the point, redraws that side's count and pips, then runs CheckWinCondition. When a
 * side reaches 0, the engine hum stops, the state becomes GameOver and the winner is announced.
 * From then on over() turns away further hits, win checks and restarts.
 */
#include "game/levels/14_tank/level_14.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/effects/animator.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/14_tank/level_14_ball.hpp"

namespace fo::game {

void Level_14::onLevelAwake() {
    computer = aiController;
    redWins = blueWins = kHitPoints;
    showHitPoints(true, false);
    showHitPoints(false, false);
    // The hum stays silent until a mode is chosen.
    setEngineSound(false);
    BeginContract();
}

void Level_14::StartNewGameUsingChoice(Player player, GameState turn) {
    Level::StartNewGameUsingChoice(player, turn);
    const SoundManager* s = SoundManager::Instance(runtime());
    // Without a sound manager, or with sound not allowed, the hum stays off.
    setEngineSound(s && s->CanPlaySound());
    if (player != Player::AI) return;
    for (const Handle<GameObject>& stick : {blueJoystickTank, blueJoystickGun}) setActive(stick, false);
    if (Level_14_AI* ai = aiController.get()) ai->MakeShootingOn();
}

void Level_14::StartNewGame() {
    // After the decision nothing plays again: a tank at 0 would be hit again and decide twice.
    if (over()) {
        log().debug("Level_14: restart ignored: the match is over");
        return;
    }
    Level::StartNewGame();
    // The restart stopped the computer's gun with everything else; it fires on at once.
    if (!blueIsComputer()) return;
    if (Level_14_AI* ai = aiController.get()) ai->MakeShootingOn();
}

void Level_14::ResetBoard() {
    redWins = blueWins = kHitPoints;
    // Refilled counts appear without the "Zoom", which marks a lost point.
    showHitPoints(true, false);
    showHitPoints(false, false);
    clearShells();
    for (const Handle<Level_14_Tank>& t : {redTank, blueTank})
        if (Level_14_Tank* tank = t.get()) tank->ResetForMatch();
    if (Level_14_AI* ai = aiController.get()) ai->ResetForMatch();
}

void Level_14::clearShells() {
    // Shells are found among this object's children, so one parented elsewhere would survive a
    // reset. They are gathered first and destroyed afterwards.
    std::vector<Level_14_Ball*> shells;
    gameObject().getComponentsInChildren<Level_14_Ball>(shells, true);
    for (Level_14_Ball* s : shells) scene().destroy(s->gameObject());
}

void Level_14::LoseHitPoint(bool red) {
    if (over()) return;
    int& points = red ? redWins : blueWins;
    // Stops the count going below 0, which the equality tests in CheckWinCondition would miss.
    if (points <= 0) return;
    --points;
    showHitPoints(red, true);
    CheckWinCondition();
}

void Level_14::CheckWinCondition() {
    if (over()) return;
    Player winner = Player::None;
    // Blue at 0 means red, Player1, has won. LoseHitPoint checks after every single point, so it
    // never brings both sides to 0 together.
    if (blueWins == 0) winner = Player::Player1;
    else if (redWins == 0) winner = Player::Player2;
    if (winner == Player::None) return;
    setEngineSound(false);
    // Set before ShowWinner, so over() already holds for whatever that call triggers.
    currentState = GameState::GameOver;
    ShowWinner(winner);
}

bool Level_14::insideArena(Vec2 p) const {
    // The walls stand just outside the view, placed by the camera fit; their far faces are
    // the arena's last edge. With no walls, anywhere is inside.
    const GameObject *left = allBounds[0].get(), *right = allBounds[1].get();
    const GameObject *bottom = allBounds[2].get(), *top = allBounds[3].get();
    if (!left || !right || !bottom || !top) return true;
    const float margin = wallThickness;
    // With the right wall at x = 5 and a margin of 0.6, a shell at 5.5 is inside and one at 5.7 is
    // lost.
    return p.x > left->transform().position().x - margin && p.x < right->transform().position().x + margin &&
           p.y > bottom->transform().position().y - margin && p.y < top->transform().position().y + margin;
}

void Level_14::showHitPoints(bool red, bool zoom) {
    const int points = red ? redWins : blueWins;
    if (TextRenderer* t = (red ? redWinText : blueWinText).get()) {
        t->text = std::to_string(points);
        Animator* pop = t->gameObject().getComponent<Animator>();
        if (zoom && pop) pop->setTrigger("Zoom");
    }
    const auto& pips = red ? redPips : bluePips;
    const Color lit = red ? redPipColor : bluePipColor;
    // With 7 points left, pips 0 to 6 are lit and 7 to 9 take the spent colour.
    for (int i = 0; i < kHitPoints; ++i)
        if (ShapeRenderer* pip = pips[size_t(i)].get()) pip->color = i < points ? lit : spentPipColor;
}

void Level_14::setEngineSound(bool on) {
    AudioSource* a = tank.get();
    if (!a) return;
    a->volume = on ? kEngineVolume : 0.0f;
    // A hum already playing is left to run on rather than started again.
    if (on && !a->isPlaying()) a->play();
    if (!on) a->stop();
}

void Level_14::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("redWins", redWins).field("blueWins", blueWins);
}

}  // namespace fo::game
