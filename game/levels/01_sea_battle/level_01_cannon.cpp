/*
 * Carries a shot from the choice of a cell to its result as a chain of timed steps. FireCannonBall
 * turns the barrel, launch sends the ball, and land marks the cell and schedules either ReShoot
 * after a hit or NextShot after a miss. The cannon's isHit bars a person's next shot while this
 * runs; the cell's isHit is separate and records that the cell has been used up.
 */
#include "game/levels/01_sea_battle/level_01_cannon.hpp"

#include <cmath>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "game/kit/gated_input.hpp"
#include "game/levels/01_sea_battle/level_01.hpp"
#include "game/levels/01_sea_battle/level_01_cell.hpp"
#include "game/levels/01_sea_battle/level_01_grid_system.hpp"
#include "game/levels/01_sea_battle/level_01_item.hpp"

namespace fo::game {

namespace {
// launch gives each ball this name and ClearBalls finds them by it, so both must use the same
// constant.
constexpr const char* kBallName = "Ball";
constexpr float kKick = 0.12f, kKickSeconds = 0.06f;
}  // namespace

Level_01_GridSystem* Level_01_Cannon::targetGrid() const {
    const Level_01* l = level.get();
    return l ? l->grid(!isRed) : nullptr;
}

// Swapping cannons gives the same colliders whichever call comes first: the grid being fired at
// ends on, the shooter's own ends off.
void Level_01_Cannon::onEnable() {
    isHit = false;
    if (Level_01_GridSystem* g = targetGrid()) g->TrigggersOnOff(true);
    if (Level_01_GridSystem* g = myGridSystem.get()) g->TrigggersOnOff(false);
}

void Level_01_Cannon::onDisable() {
    if (Level_01_GridSystem* g = targetGrid()) g->TrigggersOnOff(false);
}

bool Level_01_Cannon::mayFireAt(const Level_01_Cell& cell) const {
    const Level_01* l = level.get();
    if (!l || !l->fightStarted || l->currentState == GameState::GameOver || l->matchDecided()) return false;
    if (!inputGateOpen(runtime()) || !l->playedByHand(isRed)) return false;
    if (!isActiveAndEnabled() || isHit) return false;
    // Its own cells have their colliders off; a key could still name one.
    return cell.isRed != isRed && !cell.isHit;
}

bool Level_01_Cannon::FireCannonBallFromPlayer(Level_01_Cell& cell) {
    if (!mayFireAt(cell)) return false;
    // Both flags are set before the aim begins, so a second tap during the turn or the flight is
    // refused.
    isHit = true;
    cell.isHit = true;
    FireCannonBall(cell);
    return true;
}

// Nothing is checked here; the caller must have made sure that the cannon is up and the cell
// unfired.
void Level_01_Cannon::FireCannonBallFromAi(Level_01_Cell& cell) {
    isHit = true;
    cell.isHit = true;
    FireCannonBall(cell);
}

void Level_01_Cannon::FireCannonBall(Level_01_Cell& cell) {
    ++shots;
    Handle<Level_01_Cell> target(&cell);
    GameObject* barrel = cannonTrans.get();
    if (!barrel) {
        launch(target);
        return;
    }
    const Vec2 d = (cell.transform().position2D() - barrel->transform().position2D()).normalized();
    // Zero degrees points up and positive angles turn counterclockwise: a target straight above
    // gives 0, one directly to the right gives -90, one to the left 90.
    const float angle = std::atan2(-d.x, d.y) * kRad2Deg;
    tween::killTweensOf(*barrel);
    tween::rotateZ(*barrel, angle, kAimSeconds).setEase(Ease::Linear).onComplete([this, target] { launch(target); });
}

void Level_01_Cannon::launch(Handle<Level_01_Cell> target) {
    Level_01_Cell* cell = target.get();
    Level_01* l = level.get();
    if (!cell || !l) {
        isHit = false;
        return;
    }
    if (GameObject* muzzle = shotAnim.get()) {
        // The barrel kicks back and returns.
        tween::killTweensOf(*muzzle, true);
        const float rest = muzzle->transform().localPosition.y;
        // Two yoyo loops of 0.06 s take the muzzle 0.12 down and back to its rest.
        tween::localMoveY(*muzzle, rest - kKick, kKickSeconds).setLoops(2, LoopType::Yoyo);
    }
    l->Play(l->fireClip);
    setActive(cell->crossHair, true);
    // Without a ball template the shot still counts: it lands at once with an empty ball handle.
    if (!cannonBall) {
        log().debug("Level_01_Cannon: no ball to fire");
        land(target, {});
        return;
    }
    GameObject& ball = cannonBall(gameObject());
    ball.name = kBallName;
    const GameObject* spawn = ballSPawnPoint.get();
    const Vec2 from = spawn ? spawn->transform().position2D() : transform().position2D();
    ball.transform().setPosition(Vec3{from, transform().position().z});
    // Two loops of 0.5 s bring the ball to 1.5 and back to its size just as the 1 s flight ends.
    tween::scaleTo(ball, kSwellScale, kSwellSeconds).setEase(Ease::Linear).setLoops(2, LoopType::Yoyo);
    tween::moveXY(ball, cell->transform().position2D(), kFlightSeconds)
        .setEase(Ease::Linear)
        .onComplete([this, target, b = ball.handle()] { land(target, b); });
}

// The ball is destroyed before the cell is looked at, so it goes even when the target no longer
// exists.
void Level_01_Cannon::land(Handle<Level_01_Cell> target, Handle<GameObject> ball) {
    if (GameObject* b = ball.get()) scene().destroy(*b);
    Level_01_Cell* cell = target.get();
    Level_01* l = level.get();
    if (!cell || !l) {
        isHit = false;
        return;
    }
    const bool hit = cell->isUsed;
    cell->ShowLanding(hit);
    if (hit) {
        l->AddHit(isRed);
        l->Play(l->explodeClip);
        invoke("ReShoot", kReShootDelay, [this] { ReShoot(); });
    } else {
        l->Play(l->missedClip);
        invoke("NextShot", kNextShotDelay, [this] { NextShot(); });
    }
}

// Ships are revealed before the win check, so the last one sunk is shown too. The computer's move
// may be scheduled even after the deciding hit, since _MakeMove drops it once the match is
// decided.
void Level_01_Cannon::ReShoot() {
    isHit = false;
    Level_01* l = level.get();
    if (!l) return;
    if (Level_01_GridSystem* g = targetGrid())
        for (const auto& h : g->myItems)
            if (Level_01_Item* ship = h.get()) ship->CheckMyCellsToReavelMe();
    l->CheckWinCondition();
    if (!isRed && l->isAi)
        if (Level_01_AI* ai = l->aiController.get()) ai->MakeMove();
}

// isHit stays set after a miss, which blocks another shot during the 0.5 s before the turn passes;
// onEnable clears it when this cannon comes up again.
void Level_01_Cannon::NextShot() {
    if (Level_01* l = level.get()) l->ChangePlayer();
}

// The balls are gathered first and destroyed afterwards, so the walk by index does not depend on
// how destroying changes the child list.
void Level_01_Cannon::ClearBalls() {
    std::vector<GameObject*> balls;
    for (size_t i = 0; i < gameObject().childCount(); ++i)
        if (GameObject* c = gameObject().child(i); c && c->name == kBallName) balls.push_back(c);
    for (GameObject* b : balls) scene().destroy(*b);
    isHit = false;
    if (GameObject* barrel = cannonTrans.get()) {
        tween::killTweensOf(*barrel);
        // At rest each barrel faces the other grid: red's up, blue's down.
        barrel->transform().setRotationZ(isRed ? 0.0f : 180.0f);
    }
}

void Level_01_Cannon::inspect(Inspector& out) const {
    out.field("isRed", isRed).field("isHit", isHit).field("shots", shots);
}

}  // namespace fo::game
