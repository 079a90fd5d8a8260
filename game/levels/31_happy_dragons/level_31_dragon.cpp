/*
 * Runs a bite from press to rest. JumpAndAttack raises isAttack and starts the lunge; while the
 * flag is up, update searches around the mouth each frame and hands the balls it finds to Swallow,
 * which scores them, shows the pop-up and tells the spawner what is owed. The lunge's end calls
 * endBite, which lowers the flag again. Rest forces the same end from any point of a bite.
 */
#include "game/levels/31_happy_dragons/level_31_dragon.hpp"

#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/tween/tweens.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/31_happy_dragons/dragon_rules.hpp"
#include "game/levels/31_happy_dragons/level_31.hpp"
#include "game/levels/31_happy_dragons/level_31_ball_spawner.hpp"

namespace fo::game {

using namespace dragons;

namespace {
constexpr const char* kPopupTag = "Popup";
}

bool Level_31_Dragon::JumpAndAttack() {
    if (isAttack) return false;
    isAttack = true;
    ++bites;
    showLook(true);
    invoke("VFX", kFlameDelay, [this] { VFX(); });
    // Out to the holder's line and back; both halves bound to the dragon, so they end with it.
    tween::localMoveY(gameObject(), 0, kLungeTime)
        .setEase(Ease::OutQuad)
        .setLoops(2, LoopType::Yoyo)
        .onComplete([this] { endBite(); });
    // The jaws are open from the press on.
    SwallowInReach();
    return true;
}

void Level_31_Dragon::update() {
    if (isAttack) SwallowInReach();
}

void Level_31_Dragon::endBite() {
    showLook(false);
    transform().localPosition = localPos;
    isAttack = false;
}

void Level_31_Dragon::Rest() {
    cancelInvoke();
    tween::killTweensOf(gameObject());
    // The lunge may have been cut off anywhere, so the look, position and flag are put back by
    // hand.
    endBite();
    GameObject* holder = gameObject().parent();
    if (!holder) return;
    // Gathered first and destroyed afterwards, so the walk by index never runs over a child list
    // that is being changed.
    std::vector<GameObject*> popups;
    for (size_t i = 0; i < holder->childCount(); ++i)
        if (GameObject* c = holder->child(i); c && c->tag == kPopupTag) popups.push_back(c);
    for (GameObject* p : popups) scene().destroy(*p);
}

void Level_31_Dragon::VFX() {
    if (ParticleSystem* p = myHitParticles.get()) p->play();
    Level_31* l = level.get();
    if (!l) return;
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(l->splashClip, true);
}

Vec2 Level_31_Dragon::mouth() const {
    const GameObject* m = _eatColliderPos.get();
    return m ? m->transform().position2D() : transform().position2D();
}

void Level_31_Dragon::SwallowInReach() {
    Level_31* l = level.get();
    if (!l || l->currentState == GameState::GameOver) return;
    auto* physics = runtime().findSystem<PhysicsWorld2D>();
    if (!physics) return;
    const std::vector<Collider2D*> near = physics->overlapCircleAll(mouth(), reach, {triggerLayer, true});
    for (Collider2D* c : near) {
        // Only balls: whatever else shares their layer (a wall piece, a dragon, a pop-up)
        // is passed over, and a ball already on its way into a mouth counts once.
        Level_31_Ball* ball = c->gameObject().getComponent<Level_31_Ball>();
        if (!ball || ball->isHit || !c->enabled()) continue;
        Swallow(*ball, *c);
    }
}

// Relies on SwallowInReach having checked the level, which is used here without a test.
void Level_31_Dragon::Swallow(Level_31_Ball& ball, Collider2D& collider) {
    Level_31* l = level.get();
    collider.setEnabled(false);
    ball.isHit = true;
    ++swallowed;
    // Points go to the dragon's side whatever the ball's colour: a blue ball in red's mouth gives
    // red kOtherBallPoints.
    const bool own = ball.isRed == isRed;
    l->AddPoints(isRed, own ? kOwnBallPoints : kOtherBallPoints);

    GameObject& g = ball.gameObject();
    ShowPopup(own, g.transform().position2D());
    const Vec2 m = mouth();
    // Both bound to the ball: whichever comes first in a long frame, neither touches it gone.
    tween::moveXY(g, m, kSwallowTime);
    scene().destroy(g, kSwallowedGoneAfter);
    // The debt is in the ball's colour, not the dragon's, which keeps the mix of colours in the
    // match constant.
    if (Level_31_BallSpawner* s = l->ballSpawner.get()) s->Owe(ball.isRed);
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(ball.isRed ? l->eatClip : l->eatClipBlue, true);
}

void Level_31_Dragon::ShowPopup(bool own, Vec2 at) {
    const PopupTemplate& make = own ? plus_2 : minus_1;
    GameObject* holder = gameObject().parent();
    if (!make || !holder) return;
    GameObject& p = make(*holder);
    p.tag = kPopupTag;
    p.transform().setPosition(Vec3{at, p.transform().position().z});
    // Read from the dragon's own end.
    p.transform().setRotation(Quat::axisAngle({0, 0, 1}, isRed ? 0.0f : 180.0f));
    // Held by handle because Rest may destroy the pop-up before its drift is over.
    Handle<GameObject> h = p.handle();
    tween::localMoveY(p, 0, kPopupTime).onComplete([h] {
        if (GameObject* g = h.get()) g->scene().destroy(*g);
    });
}

void Level_31_Dragon::showLook(bool attacking) {
    if (GameObject* g = idleDragon.get()) g->setActive(!attacking);
    if (GameObject* g = attackDragon.get()) g->setActive(attacking);
}

void Level_31_Dragon::inspect(Inspector& out) const {
    out.field("isRed", isRed).field("isAttack", isAttack).field("bites", bites).field("swallowed", swallowed);
}

}  // namespace fo::game
