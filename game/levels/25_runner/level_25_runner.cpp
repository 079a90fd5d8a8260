/*
 * Turns a side's key, touch or computer call into a flip, and contacts with hurdles into score.
 * All flips go through SwitchSide, which locks the runner with SetEnabled(false), starts the
 * tweens and leaves land to unlock it. flipId_ ties each landing to its own flip, so a landing
 * from an older one has no effect. Contacts run apart from this: they switch the runner's own
 * collider off for a while and leave canJump alone, so a flip can start during that time.
 */
#include "game/levels/25_runner/level_25_runner.hpp"

#include <cmath>

#include "engine/core/scene.hpp"
#include "engine/effects/animator.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/tween/tweens.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/kit/gated_input.hpp"
#include "game/levels/25_runner/level_25.hpp"
#include "game/levels/25_runner/level_25_hurdle.hpp"
#include "game/levels/25_runner/runner_rules.hpp"

namespace fo::game {

using namespace runner;

namespace {
Quat surfaceTurn(float xTurn) { return Quat::euler(xTurn, 180, 180); }
float worldY(const Handle<GameObject>& h) { return h.get() ? h.get()->transform().position().y : 0; }
}  // namespace

// Also true before play starts, unlike the running() test in takesInput; a missing level counts as
// not playing.
bool Level_25_Runner::playing() const {
    const Level_25* l = level.get();
    return l && !l->over();
}

bool Level_25_Runner::takesInput() const {
    const Level_25* l = level.get();
    if (!l || !l->running()) return false;
    // Blue's keys and touches are dead against the computer, which calls SwitchSide directly and
    // does not pass through here.
    if (!isRed && l->playsComputer()) return false;
    return inputGateOpen(runtime());
}

float Level_25_Runner::RoofPosition() const { return worldY(topPos) + (isRed ? -kRoofInset : kRoofInset); }

// Measured from the side's edge, red's floor marker is at 0.8 and Height is 1.3, so a flip down
// ends at 2.1; a flip up ends at 5.4 - 1.3 = 4.1, less kRoofInset. Blue has the signs turned round
// because its floor is the higher one on the screen.
std::pair<float, float> Level_25_Runner::flipTarget() const {
    if (isOnTop) return {worldY(groundPos) + (isRed ? Height : -Height), isRed ? 180.0f : 0.0f};
    return {RoofPosition() + (isRed ? -Height : Height), isRed ? 0.0f : 180.0f};
}

// Three things switch together: the computer's look-ahead zone (blue against the computer only),
// the running animation and the permission to flip.
void Level_25_Runner::SetEnabled(bool on) {
    Level_25* l = level.get();
    if (l && !isRed && l->playsComputer())
        if (Level_25_AI* ai = l->aiController.get()) ai->SetEnable(on);
    if (Animator* a = animator.get()) a->setEnabled(on);
    canJump = on;
}

void Level_25_Runner::showLook(const Handle<GameObject>& look) {
    for (const Handle<GameObject>* h : {&idle, &_role1, &_role2})
        if (GameObject* g = h->get()) g->setActive(h == &look || h->get() == look.get());
}

void Level_25_Runner::SwitchSide() {
    if (!canJump) return;
    SetEnabled(false);
    // Must be read before isOnTop changes, since it answers with the surface opposite to the
    // current one.
    const auto [y, xTurn] = flipTarget();
    isOnTop = !isOnTop;
    const uint64_t flip = ++flipId_;
    ++flips;
    Vec3 at = transform().position();
    // With no distance to cover there is nothing to animate, so the runner lands at once, without
    // a sound, though the flip is still counted.
    if (std::fabs(at.y - y) < kAlreadyThere) {
        transform().setPosition(Vec3{at.x, y, at.z});
        if (GameObject* f = figure.get()) f->transform().localRotation = surfaceTurn(xTurn);
        land(flip);
        return;
    }
    Level_25* l = level.get();
    if (SoundManager* s = SoundManager::Instance(runtime()); s && l) s->PlayClip(l->jumpSfx, true);
    // Whatever still runs on the runner ends where it was going (its landing belongs to an
    // older flip and lets nothing go).
    tween::killTweensOf(gameObject(), true);
    if (GameObject* p = _spriteRenderer.get()) tween::killTweensOf(*p, true);

    // Only the tween on the runner's body calls land; the picture's sequence is for show, and a
    // runner without a picture still lands.
    tween::moveY(gameObject(), y, jumpTime).setEase(Ease::Linear).onComplete([this, flip] { land(flip); });
    GameObject* picture = _spriteRenderer.get();
    if (!picture) return;
    const float t = kPictureShare * jumpTime;
    Handle<GameObject> turn = figure;
    // The looks change at quarters of t: tucked at 0, rolled at t/4, tucked again at 3t/4 and
    // running at t. The figure is turned over at t/2, when the picture has reached -90 and starts
    // back to 0.
    tween::sequence(*picture)
        .appendCallback([this] { showLook(_role1); })
        .append(tween::localRotateZ(*picture, -90, t / 2).setEase(Ease::Linear))
        .append(tween::localRotateZ(*picture, 0, t / 2).setEase(Ease::Linear))
        .insertCallback(t / 4, [this] { showLook(_role2); })
        .insertCallback(t / 2,
                        [turn, xTurn] {
                            if (GameObject* f = turn.get()) f->transform().localRotation = surfaceTurn(xTurn);
                        })
        .insertCallback(3 * t / 4, [this] { showLook(_role1); })
        .insertCallback(t, [this] { showLook(idle); });
}

void Level_25_Runner::land(uint64_t flip) {
    // Only the latest flip lets the runner go, and never once the match is over.
    if (flip != flipId_ || !playing()) return;
    SetEnabled(true);
}

void Level_25_Runner::PlaceOnFloor() {
    // Raised first, so that the landing of a flip still under way counts as old and cannot free
    // the runner.
    ++flipId_;
    cancelInvoke();
    tween::killTweensOf(gameObject());
    if (GameObject* p = _spriteRenderer.get()) {
        tween::killTweensOf(*p);
        p->transform().localRotation = Quat{};
    }
    // flipTarget gives the far surface, so the runner is declared to be on the ceiling just long
    // enough to get the floor's height and turn.
    isOnTop = true;
    const auto [y, xTurn] = flipTarget();
    isOnTop = false;
    Vec3 at = transform().position();
    transform().setPosition(Vec3{at.x, y, at.z});
    if (GameObject* f = figure.get()) f->transform().localRotation = surfaceTurn(xTurn);
    showLook(idle);
    // The runner may have been in its lockout after a contact, and cancelInvoke has just dropped
    // the call that would have ended it.
    if (Collider2D* c = _collider.get()) c->setEnabled(true);
    if (GameObject* g = _coinAnimator.get()) g->setActive(false);
    SetEnabled(false);
    flips = coins = obstacles = 0;
}

void Level_25_Runner::EnableCollider() {
    if (Collider2D* c = _collider.get()) c->setEnabled(true);
}

void Level_25_Runner::update() {
    keys_.setRed(isRed);
    // Asked every frame, so a key held through the countdown or a decided match counts
    // only once pressed again.
    const bool key = keys_.pressed(runtime(), SideControl::Button);
    const bool take = takesInput();
    readTouches();
    // The touches have been handled by now; if one of them started a flip, canJump is off and the
    // key adds no second one.
    if (key && take) SwitchSide();
}

void Level_25_Runner::readTouches() {
    auto* input = runtime().findSystem<InputSystem>();
    if (!input) return;
    auto* physics = runtime().findSystem<PhysicsWorld2D>();
    Camera* cam = Camera::main(scene());
    const char* zoneTag = isRed ? "Red" : "Blue";
    // A press a button of the screens took is not the game's.
    presses_.forEachNewPress(*input, takesInput(), [&](const PointerState& p) {
        if (!physics || !cam) return;
        const Vec2 world = cam->screenToWorld(p.pressPosition);
        // The touch zones' layer alone: a coin, an obstacle or a runner over the zone
        // never swallows the tap.
        for (Collider2D* c : physics->overlapPointAll(world, {touchZoneMask, true})) {
            // Each runner answers to its own zone's tag alone, so a tap in the other half does
            // nothing here; the break keeps one press to one flip.
            if (c->gameObject().tag != zoneTag) continue;
            SwitchSide();
            break;
        }
    });
}

void Level_25_Runner::onTriggerEnter2D(Collider2D& other) {
    if (!playing()) return;
    Level_25* l = level.get();
    GameObject& g = other.gameObject();
    Level_25_Hurdle* hurdle = g.getComponent<Level_25_Hurdle>();
    Collider2D* own = _collider.get();
    SoundManager* sound = SoundManager::Instance(runtime());
    const bool coin = g.tag == "Coin", obstacle = g.tag == "Obstacle";
    if ((coin || obstacle) && hurdle && !hurdle->counted) {
        // Marked before anything else, so an obstacle, which stays in the lane, cannot cost again
        // when the collider comes back on.
        hurdle->counted = true;
        if (own) own->setEnabled(false);
        if (coin) {
            ++coins;
            if (sound) sound->PlayClip(l->coinCollectSfx, true);
            // The place is read while the coin still exists. The burst is put under the level
            // rather than the scrolling parent, so it does not ride along with the hurdles, and it
            // is gone after a second.
            const Vec3 at = g.transform().position();
            g.setActive(false);
            scene().destroy(g);
            if (l->coinCollectEffect) {
                GameObject& burst = l->coinCollectEffect(l->gameObject());
                burst.transform().setPosition(at);
                scene().destroy(burst, 1.0f);
            }
            l->UpdateScore(isRed, kCoinValue);
        } else {
            ++obstacles;
            if (sound) sound->PlayClip(l->coinLoseSfx, true);
            if (GameObject* a = _coinAnimator.get()) {
                // Off and on again starts the popup afresh even if the last one is still rising.
                a->setActive(false);
                a->setActive(true);
            }
            l->UpdateScore(isRed, kObstacleValue);
        }
    }
    invoke("EnableCollider", kContactLockout, [this] { EnableCollider(); });
}

void Level_25_Runner::onDisable() { keys_.forget(); }

void Level_25_Runner::inspect(Inspector& out) const {
    out.field("isRed", isRed)
        .field("isOnTop", isOnTop)
        .field("canJump", canJump)
        .field("flips", flips)
        .field("coins", coins)
        .field("obstacles", obstacles);
}

}  // namespace fo::game
