/*
 * Runs the sword duel: it brings the swords, counts the hits and decides the winner. Players'
 * swords come through Spawning, the computer's through SpawnAi when Level_15_AI asks for one, and
 * hits come back through TargetHit, ComputerHit and SwordsClashed. Both hit paths end in
 * CheckWinCondition, which sets the state to GameOver; from then on Spawning and StartNewGame do
 * nothing. ResetBoard brings swords only after a mode has been chosen. Steps still pending for a
 * computer sword carry its generation number and stop once the computer no longer holds that
 * sword.
 */
#include "game/levels/15_sword_throw/level_15.hpp"

#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/effects/animator.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "engine/tween/tweens.hpp"
#include "game/feedback/camera_shake.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/15_sword_throw/level_15_ai.hpp"
#include "game/levels/15_sword_throw/sword.hpp"
#include "game/levels/15_sword_throw/sword_rules.hpp"
#include "game/match/game_manager.hpp"

namespace fo::game {

using namespace sword;

// --- Level -----------------------------------------------------------------------------------

void Level_15::onLevelAwake() {
    computer = aiController;
    // The computer's update does nothing until it has this link back to the level.
    if (Level_15_AI* ai = aiController.get()) ai->_script = Handle<Level_15>(this);
    placeEdges();
    // No mode is chosen yet, so this clears the board and brings no swords.
    ResetBoard();
    BeginContract();
}

// Moves the pieces from their 9:16 layout to the edges of the actual view. With camSize 10 and a
// fitted edge of 12, a piece at y = -9 sits 1 from its edge and goes to -11. The distance is read
// from the current position, so a second run would shift the pieces again: run it once per layout.
void Level_15::placeEdges() {
    // Each piece keeps the distance from its edge it has on a 9:16 screen, where the view
    // reaches camSize up and down and camSize * 9/16 across.
    const float edge = AdjustedSize();
    const float side = CurrentAspectRatio() * edge;
    const float edgeAt916 = camSize, sideAt916 = camSize * kTargetAspect;
    for (const Handle<GameObject>& h : edgePieces) {
        GameObject* g = h.get();
        if (!g) continue;
        float& y = g->transform().localPosition.y;
        // copysign keeps a piece on its own side of the middle. A piece at exactly 0 belongs to
        // neither edge and stays.
        if (y != 0) y = std::copysign(edge - (edgeAt916 - std::fabs(y)), y);
    }
    for (const Handle<GameObject>& h : sidePieces) {
        GameObject* g = h.get();
        if (!g) continue;
        float& x = g->transform().localPosition.x;
        // On a view narrower than 9:16 the larger width wins and the sum gives back the old x, so
        // side pieces move outward but never inward.
        if (x != 0) x = std::copysign(std::max(side, sideAt916) - (sideAt916 - std::fabs(x)), x);
    }
}

void Level_15::StartNewGameUsingChoice(Player player, GameState turn) {
    // Both mode flags are set before the base class starts the match, because ResetBoard reads
    // them to decide which swords to bring.
    modeStarted_ = true;
    playerVSAi = player == Player::AI;
    setActive(AiController, playerVSAi);
    setActive(canvas, true);
    Level::StartNewGameUsingChoice(player, turn);
}

void Level_15::StartNewGame() {
    if (over()) {
        log().debug("Level_15: restart ignored, the match is decided");
        return;
    }
    Level::StartNewGame();
}

void Level_15::ResetBoard() {
    redScore = blueScore = 0;
    isWinnerDecided = false;
    aI_Ready = false;
    firstTime = false;
    instantiatedAI = {};
    AiTween = AiTweenMove = AiRotTween = {};
    // These names must match the ones given to invoke in SpawnLater and showWinnerWithTime, or a
    // timer from the old round would go off in the new one.
    cancelInvoke("SpawningRed");
    cancelInvoke("SpawningBlue");
    cancelInvoke("ShowWinner");
    showScores(false, false);
    // Every sword goes, whatever it was doing, with all it had pending.
    if (GameObject* parent = swords.get()) {
        for (size_t i = 0; i < parent->childCount(); ++i) {
            GameObject* s = parent->child(i);
            if (!s || s->isDestroyed()) continue;
            tween::killTweensOf(*s);
            scene().destroy(*s);
        }
    }
    redSword_ = blueSword_ = {};
    // Moves the computer on to a new generation, which silences the old sword's callbacks, and
    // frees it to ask for a fresh sword on its next update.
    if (Level_15_AI* ai = aiController.get()) ai->ResetComputer();
    if (!modeStarted_) return;
    SpawningRed();
    // Against the computer, blue's sword is the computer's own to bring.
    if (!playerVSAi) SpawningBlue();
}

// --- Swords ----------------------------------------------------------------------------------

Sword* Level_15::waitingSword(bool red) const {
    Sword* s = (red ? redSword_ : blueSword_).get();
    // The handle goes on pointing at a sword after its throw, so isMove is what tells a waiting
    // sword from a flying one. Without that test a sword still in the air would block the side's
    // next one.
    if (!s || s->isMove || s->broken() || s->gameObject().isDestroyed()) return nullptr;
    return s;
}

void Level_15::SpawnLater(bool red, float after) {
    // Whether a sword may come is decided when the timer goes off, not here, so one scheduled just
    // before the deciding hit brings nothing.
    invoke(red ? "SpawningRed" : "SpawningBlue", after, [this, red] { Spawning(red); });
}

void Level_15::Spawning(bool red) {
    if (!playing()) return;
    // Keeps it to one waiting sword a side, even when a timer and a reset both ask for one.
    if (waitingSword(red)) {
        log().debug(std::string("Level_15: ") + (red ? "red" : "blue") + " already has a sword waiting");
        return;
    }
    const SwordTemplate& make = red ? RedSword : BlueSword;
    GameObject* from = (red ? initialRedPos : initialBluePos).get();
    GameObject* to = (red ? finalRedPos : finalBluePos).get();
    GameObject* parent = swords.get();
    // Everything is checked before the template runs, so a missing position cannot leave a
    // half-placed sword behind.
    if (!make || !from || !to || !parent) {
        log().debug(std::string("Level_15: no ") + (red ? "red" : "blue") + " sword template or positions");
        return;
    }
    GameObject& g = make(*parent, from->transform().position2D());
    // Waiting, it points at its own edge.
    g.transform().setRotationZ(180);
    Sword* s = g.getComponent<Sword>();
    if (s) s->_script = Handle<Level_15>(this);
    (red ? redSword_ : blueSword_) = Handle<Sword>(s);
    // Only the height is animated; the sword keeps the x of its starting point.
    tween::moveY(g, to->transform().position().y, kSlideIn);
}

void Level_15::SpawnAi() {
    Level_15_AI* ai = aiController.get();
    GameObject* from = initialBluePos.get();
    GameObject* to = finalBluePos.get();
    GameObject* parent = swords.get();
    if (!ai || !Ai_Sword || !from || !to || !parent) {
        log().debug("Level_15: no computer sword template or positions");
        return;
    }
    GameObject& g = Ai_Sword(*parent, from->transform().position2D());
    instantiatedAI = g.handle();
    // The number names this sword. Both callbacks below compare it with the computer's current
    // one, so a sword that has ended meanwhile cannot start a throw for its successor.
    const uint64_t generation = ai->TakeSword(g);
    const Handle<GameObject> held = g.handle();
    // Slide in, then turn to point at red, then wait for the throw; each step only for
    // this sword.
    AiTween = tween::moveY(g, to->transform().position().y, kSlideIn).onComplete([this, generation, held] {
        Level_15_AI* computerSide = aiController.get();
        GameObject* s = held.get();
        if (!computerSide || !s || !computerSide->holds(generation)) return;
        // throwSwords refuses to throw until this is set. It stays set for later swords, until
        // ResetBoard clears it.
        aI_Ready = true;
        AiTween = tween::rotateZ(*s, 180, kSlideIn).onComplete([this, generation] {
            Level_15_AI* c = aiController.get();
            if (!c || !c->holds(generation)) return;
            GameManager* gm = GameManager::Instance(runtime());
            // Only the first sword of a match waits out the countdown, or 1.5 s without a
            // GameManager. Later ones wait 0 here, and MakeMove adds its own short step to either.
            const float wait = firstTime ? 0.0f : (gm ? gm->countDownTime : 1.5f);
            firstTime = true;
            c->MakeMove(wait);
        });
    });
}

// --- Hits, clashes and the win ---------------------------------------------------------------

void Level_15::TargetHit(Sword& s, GameObject& target) {
    PlayClip(swordTargetHitSound);
    (s.isRed ? redScore : blueScore) += 1;
    showScores(s.isRed, !s.isRed);
    // The burst takes its x from the sword's collider and its y from the target, so it shows where
    // the sword crossed the strip. Without a collider the sword's own position serves.
    const BoxCollider2D* box = s.swordCollider.get();
    const float x = box ? box->bounds().center().x : s.transform().position2D().x;
    burstAt({x, target.transform().position2D().y});
    if (CameraShake* shake = CameraShake::Instance(runtime())) shake->TriggerShake();
    CheckWinCondition();
}

void Level_15::ComputerHit(GameObject& target, GameObject& computerSword) {
    PlayClip(swordTargetHitSound);
    const Collider2D* c = computerSword.getComponent<Collider2D>();
    const float x = c ? c->bounds().center().x : computerSword.transform().position2D().x;
    burstAt({x, target.transform().position2D().y});
    blueScore += 1;
    // Unlike a player's hit, the computer's point changes the counts without the zoom.
    showScores(false, false);
    CheckWinCondition();
    if (CameraShake* shake = CameraShake::Instance(runtime())) shake->TriggerShake();
}

void Level_15::SwordsClashed(GameObject& blueSide) {
    PlayClip(swordClashSound);
    Level_15_AI* ai = aiController.get();
    // Only the computer's current sword needs ending here. Between two players, or for a sword the
    // computer has already let go, the clash is just the sound.
    if (playerVSAi && ai && ai->isCurrent(blueSide)) ai->SwordBroken(blueSide);
}

// Runs after each point, so a side is seen at exactly kPointsToWin. If red gets there first at 10
// to 9 and a blue sword in flight then makes it 10 to 10, the first line returns and red's win
// stands.
void Level_15::CheckWinCondition() {
    if (over()) return;
    Player winner = Player::None;
    if (redScore == kPointsToWin && blueScore != kPointsToWin) winner = Player::Player1;
    if (blueScore == kPointsToWin) {
        log().debug("Blue Winner");
        winner = Player::Player2;
    }
    if (winner == Player::None) return;
    isWinnerDecided = true;
    // The match is over at once, while the winner's screen waits for kWinnerAfter; swords due in
    // between no longer come.
    currentState = GameState::GameOver;
    if (Level_15_AI* ai = aiController.get()) ai->stopActivity();
    showWinnerWithTime(winner);
}

void Level_15::showWinnerWithTime(Player winner) {
    invoke("ShowWinner", kWinnerAfter, [this, winner] { ShowWinner(winner); });
}

// --- Looks and sounds ------------------------------------------------------------------------

void Level_15::showScores(bool zoomRed, bool zoomBlue) {
    if (TextRenderer* t = redScoreTxt.get()) t->text = std::to_string(redScore);
    if (TextRenderer* t = blueScoreTxt.get()) t->text = std::to_string(blueScore);
    for (auto [count, pop] : {std::pair{redScoreTxt.get(), zoomRed}, std::pair{blueScoreTxt.get(), zoomBlue}}) {
        Animator* pops = pop && count ? count->gameObject().getComponent<Animator>() : nullptr;
        // The trigger is set only when the animator's controller knows a Zoom parameter, so a
        // count without that animation still shows its number.
        if (pops && pops->controller() && pops->controller()->parameterIndex("Zoom") >= 0) pops->setTrigger("Zoom");
    }
}

void Level_15::burstAt(Vec2 at) {
    ParticleSystem* p = particle.get();
    if (!p) return;
    p->transform().setPosition(Vec3{at, 0});
    p->play();
}

void Level_15::PlayClip(const SoundClip& clip) {
    if (clip.empty()) return;
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(clip, true);
}

void Level_15::inspect(Inspector& out) const {
    Level::inspect(out);
    out.field("redScore", redScore)
        .field("blueScore", blueScore)
        .field("playerVSAi", playerVSAi)
        .field("isWinnerDecided", isWinnerDecided)
        .field("aI_Ready", aI_Ready)
        .field("firstTime", firstTime);
}

}  // namespace fo::game
