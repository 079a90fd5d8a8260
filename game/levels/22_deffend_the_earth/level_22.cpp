/*
 * Runs a match from the mode choice to the decision. The choice marks the match as started and,
 * after the countdown, InitLevel sets the arms, launcher, target and computer going. Trigger
 * contacts then come in through the three Missile methods, which first ask playing() and live(),
 * and a block leads on to CheckWinCondition, which either leaves play running, shows a draw or
 * hands the winner to decide. The tallies live in the hands, not here, so the texts and the
 * decision both read them from there. Delayed calls are cancelled by name, so each name must match
 * where it is scheduled and where it is cancelled.
 */
#include "game/levels/22_deffend_the_earth/level_22.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/effects/animator.hpp"
#include "engine/effects/particle_presets.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/22_deffend_the_earth/level_22_ai.hpp"
#include "game/levels/22_deffend_the_earth/level_22_earth.hpp"
#include "game/levels/22_deffend_the_earth/level_22_hand.hpp"
#include "game/levels/22_deffend_the_earth/level_22_missile.hpp"
#include "game/levels/22_deffend_the_earth/planet_rules.hpp"
#include "game/match/game_manager.hpp"
#include "game/services/ads_manager.hpp"

namespace fo::game {

namespace {
constexpr float kCornerInset = 1.0f;

// Seconds between choosing a mode and the first missile; 1.5 s stands in when there is no
// GameManager.
float countDownTimeIn(Runtime& rt) {
    GameManager* gm = GameManager::Instance(rt);
    return gm ? gm->countDownTime : 1.5f;
}
}  // namespace

// --- Level -----------------------------------------------------------------------------------

void Level_22::onLevelAwake() {
    computer = aiController;
    // The computer asks the level whether play is on before it turns, so without this handle its
    // arm would never move.
    if (Level_22_AI* ai = aiController.get()) ai->level = Handle<Level_22>(this);
    placeEnds();
    ResetBoard();
    BeginContract();
}

// Takes AdjustedSize as the distance from the centre to the top and bottom, and that times the
// aspect ratio as the distance to the sides: 5 with a ratio of 0.5 gives ends at y -5 and 5 and
// sides at x -2.5 and 2.5. Only local positions change, so the result depends on where the parents
// stand.
void Level_22::placeEnds() {
    const float edge = AdjustedSize();
    if (GameObject* g = redEnd.get()) g->transform().localPosition.y = -edge;
    if (GameObject* g = blueEnd.get()) g->transform().localPosition.y = edge;
    const float side = edge * CurrentAspectRatio();
    // The turn buttons sit in the corners of their side's end.
    for (Level_22_Hand* h : {redHand.get(), blueHand.get()}) {
        if (!h) continue;
        if (TurnButton* b = h->leftTrigger.get()) b->transform().localPosition.x = -side + kCornerInset;
        if (TurnButton* b = h->rightTrigger.get()) b->transform().localPosition.x = side - kCornerInset;
    }
}

void Level_22::StartNewGameUsingChoice(Player player, GameState turn) {
    // From here playing() is true, even during the countdown; until then CheckWinCondition does
    // nothing and StartNewGame schedules no InitLevel.
    started_ = true;
    // Against the computer blue has no buttons of its own.
    const bool computerPlays = player == Player::AI;
    setActive(blueControlles, !computerPlays);
    if (Level_22_Hand* h = blueHand.get()) h->SetEnable(!computerPlays);
    if (Level_22_Hand* h = redHand.get()) h->SetEnable(true);
    Level::StartNewGameUsingChoice(player, turn);
    invoke("InitLevel", countDownTimeIn(runtime()), [this] { InitLevel(); });
}

void Level_22::StartNewGame() {
    // A restart that arrives after the decision must not bring the match back to life.
    if (currentState == GameState::GameOver || matchDecided()) {
        log().debug("Level_22: restart ignored, the match is decided");
        return;
    }
    Level::StartNewGame();
    if (started_) invoke("InitLevel", countDownTimeIn(runtime()), [this] { InitLevel(); });
}

// The launcher is stopped as well as emptied: clearing alone would let the pending launch put a
// new missile on the board, and stopping alone would leave the old ones flying. The counts are
// shown after the hands are reset because showCount reads the hands' tallies.
void Level_22::ResetBoard() {
    for (Level_22_Hand* h : {redHand.get(), blueHand.get()})
        if (h) h->ResetHand();
    if (Level_22_Earth* e = _earth.get()) {
        e->StopLaunching();
        e->ClearMissiles();
    }
    if (Level_22_AI* ai = aiController.get()) ai->Halt();
    showCount(true, false);
    showCount(false, false);
    if (Canvas* c = myCanvas.get()) c->gameObject().setActive(false);
}

void Level_22::InitLevel() {
    // This runs after a delay, so the match may have been decided in the meantime.
    if (!playing()) return;
    startTime = time().time;
    for (Level_22_Hand* h : {redHand.get(), blueHand.get()})
        if (h) h->Init();
    showCount(true, false);
    showCount(false, false);
    // Read once as play starts, so moving the dropdown later does not shift the target. It comes
    // before the launcher's Init, which sends the first missile at once.
    winRequirement = requirementNow();
    if (Level_22_Earth* e = _earth.get()) e->Init(Difficulty(aiDifficulty()));
    if (Level_22_AI* ai = aiController.get(); ai && playsComputer()) ai->Init();
    if (Canvas* c = myCanvas.get()) c->gameObject().setActive(true);
    // One more check after levelTime seconds, under the same rule as after a block; an outcome of
    // None lets play go on.
    invoke("CheckWinCondition", float(levelTime), [this] { CheckWinCondition(); });
}

int Level_22::requirementNow() const {
    // The dropdown's difficulty in both modes: the computer holds it in its match, the
    // panel otherwise.
    if (playsComputer()) return defence::requirementFor(Difficulty(aiDifficulty()));
    UIManager* u = ui();
    return defence::requirementFor(Difficulty(u ? u->diffIndex : 0));
}

// --- Missiles --------------------------------------------------------------------------------

bool Level_22::live(Collider2D& missile) {
    // ExplodeRocket switches off both the collider and the carrier, so either test turns away a
    // second contact of the same missile, such as an arm and the planet touched in one step.
    if (!missile.enabled()) return false;
    GameObject* carrier = missile.gameObject().parent();
    return carrier && carrier->activeSelf();
}

void Level_22::MissileBlocked(Level_22_Hand& hand, Collider2D& missile) {
    if (!playing() || !live(missile)) return;
    // The tally rises before the check below, so with a requirement of 30 the block that takes a
    // side from 29 to 30 is judged in this very call.
    hand.missleBlockCount += 1;
    showCount(hand.isRedHand, true);
    ExplodeRocket(missile);
    CheckWinCondition();
}

void Level_22::MissileHitPlanet(Collider2D& missile) {
    if (!playing() || !live(missile)) return;
    ExplodeRocket(missile);
    if (Level_22_Earth* e = _earth.get()) e->Flash();
}

// The missile is left untouched here and can still be blocked or strike the planet. The computer
// gets the carrier rather than the missile, because the carrier's rotation holds the direction of
// approach.
void Level_22::MissileIncoming(Collider2D& missile) {
    if (!playing() || !live(missile) || !playsComputer()) return;
    Level_22_AI* ai = aiController.get();
    GameObject* carrier = missile.gameObject().parent();
    if (ai && carrier) ai->MakeMove(*carrier, true);
}

void Level_22::ExplodeRocket(Collider2D& missile) {
    // Off before anything else, so live() refuses the missile from now on.
    missile.setEnabled(false);
    if (auto* flight = missile.gameObject().getComponent<Level_22_Missile>()) flight->stopFlight();
    GameObject* carrier = missile.gameObject().parent();
    // A second call for the same missile ends here, without another burst or sound.
    if (!carrier || !carrier->activeSelf()) return;
    // The position has to be read while the missile still exists; the burst below needs it.
    const Vec2 at = missile.transform().position2D();
    carrier->setActive(false);
    scene().destroy(*carrier);
    // The burst goes by itself once its last spark has died.
    ParticleSystem::spawnBurst(scene(), at, particle_presets::hit(explosionColor, 22), 40);
    if (!_explosionClip.empty())
        if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(_explosionClip, true);
}

// --- The decision ----------------------------------------------------------------------------

void Level_22::CheckWinCondition() {
    // A decided match stays decided: a late check can neither replace the winner nor show a second
    // screen.
    if (currentState == GameState::GameOver || !started_) return;
    // A side without a hand counts as zero blocks.
    const int r = redHand ? redHand.get()->missleBlockCount : 0;
    const int b = blueHand ? blueHand.get()->missleBlockCount : 0;
    switch (defence::outcomeOf(r, b, winRequirement)) {
        case defence::Outcome::None: return;
        case defence::Outcome::Draw: ShowDraw(); return;
        case defence::Outcome::Red: decide(Player::Player1); return;
        case defence::Outcome::Blue: decide(Player::Player2); return;
    }
}

void Level_22::decide(Player winner) {
    // Set first, because playing() turns false with it: from here on contacts, launches and the
    // computer's turning all return early, and missiles in flight need no clearing.
    currentState = GameState::GameOver;
    for (Level_22_Hand* h : {redHand.get(), blueHand.get()})
        if (h) {
            h->canMove = false;
            h->SetEnable(false);
        }
    if (Level_22_AI* ai = aiController.get()) ai->Halt();
    if (Level_22_Earth* e = _earth.get()) e->StopLaunching();
    // Both may still be waiting, the timed check from InitLevel and the restart from an earlier
    // draw, and neither has any business after a winner.
    cancelInvoke("CheckWinCondition");
    cancelInvoke("RestartGame");
    if (Canvas* c = myCanvas.get()) c->gameObject().setActive(false);
    ShowWinner(winner);
}

void Level_22::ShowDraw() {
    if (SoundManager* s = SoundManager::Instance(runtime())) s->LevelDrawSound();
    Level::ShowDraw();
    if (AdsManager* ads = AdsManager::instance(runtime())) ads->AdInLevel();
    // A draw is played again after a second; decide cancels this call by the same name.
    invoke("RestartGame", 1.0f, [this] { RestartGame(); });
}

// --- Looks -----------------------------------------------------------------------------------

void Level_22::showCount(bool red, bool zoom) {
    TextRenderer* t = (red ? redCountText : blueCountText).get();
    Level_22_Hand* h = (red ? redHand : blueHand).get();
    if (!t) return;
    t->text = std::to_string(h ? h->missleBlockCount : 0);
    Animator* pops = zoom ? t->gameObject().getComponent<Animator>() : nullptr;
    // The trigger is set only where the controller has a parameter called Zoom; otherwise the
    // number changes without the animation.
    if (pops && pops->controller() && pops->controller()->parameterIndex("Zoom") >= 0) pops->setTrigger("Zoom");
}

void Level_22::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("winRequirement", winRequirement)
        .field("red", redHand ? redHand.get()->missleBlockCount : 0)
        .field("blue", blueHand ? blueHand.get()->missleBlockCount : 0)
        .field("startTime", startTime);
}

}  // namespace fo::game
