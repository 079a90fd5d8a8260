#include "game/levels/15_sword_throw/sword.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/tween/tweens.hpp"
#include "game/levels/15_sword_throw/level_15.hpp"
#include "game/levels/15_sword_throw/sword_drawing.hpp"
#include "game/levels/15_sword_throw/sword_rules.hpp"

namespace fo::game {

using namespace sword;

namespace {

const char* flag(bool b) { return b ? "True" : "False"; }

}  // namespace

void Sword::awake() {
    if (!rb) rb = Handle<Rigidbody2D>(gameObject().getComponent<Rigidbody2D>());
    if (!swordCollider) swordCollider = Handle<BoxCollider2D>(gameObject().getComponent<BoxCollider2D>());
}

bool Sword::decided() const {
    const Level_15* l = _script.get();
    return l && (l->over() || l->isWinnerDecided);
}

float Sword::angleFor(bool red, Vec2 d) {
    const float degrees = std::atan2(d.y, d.x) * kRad2Deg;
    return red ? degrees - 90.0f : degrees + 90.0f;
}

// --- Fingers ---------------------------------------------------------------------------------

void Sword::update() {
    if (isMove) {
        settle();
        return;
    }
    if (broken_ || decided()) return;
    // The keys hold their own sword: their piece drives it.
    if (isSwiping && touchId == kKeysFinger) return;
    readTouches();
}

void Sword::readTouches() {
    auto* input = runtime().findSystem<InputSystem>();
    const Camera* cam = Camera::main(scene());
    if (!input || !cam) return;
    bool holderSeen = false;
    for (const PointerState& p : input->pointers()) {
        const Vec2 world = cam->screenToWorld(p.position);
        if (isSwiping && p.id == touchId && p.pressTime == pressTime_) {
            holderSeen = true;
            if (p.phase == PointerPhase::Ended) {
                if (p.cancelled) Cancel();
                else Release(world);
                return;
            }
            // It keeps easing toward a finger that has stopped, not only while it moves.
            if (p.phase == PointerPhase::Moved || p.phase == PointerPhase::Stationary) DragTo(world);
            continue;
        }
        // A second finger on a held sword takes nothing; a press a widget took is not ours.
        if (p.phase != PointerPhase::Began || isSwiping || p.target) continue;
        auto* physics = runtime().findSystem<PhysicsWorld2D>();
        BoxCollider2D* mine = swordCollider.get();
        if (!physics || !mine) continue;
        // Where the finger went down, which may have moved on within the frame; the sword's
        // own collider there (a trigger while it waits), not the first one.
        const Vec2 pressed = cam->screenToWorld(p.pressPosition);
        const std::vector<Collider2D*> here = physics->overlapPointAll(pressed, {Layers2D::kAllLayers, true});
        if (std::find(here.begin(), here.end(), mine) == here.end()) continue;
        if (Grab(pressed, p.id)) {
            pressTime_ = p.pressTime;
            holderSeen = true;
            if (world != pressed) DragTo(world);
        }
    }
    // The holding press went without a lift we saw (its finger pressed again in the same
    // frame): it was lifted where it last was.
    if (isSwiping && !holderSeen) Release(lastPoint_);
}

bool Sword::Grab(Vec2 p, int finger) {
    if (isMove || broken_ || isSwiping || decided()) return false;
    markHeld(true, "Make");
    if (BoxCollider2D* box = swordCollider.get()) {
        box->setSize({kHeldWidth, kHeldLength});
        box->setOffset({0, isRed ? kHeldOffset : -kHeldOffset});
        box->setTrigger(false);
    }
    // The finger has it now: its slide in stops where it is.
    tween::killTweensOf(gameObject());
    upright_ = tween::rotateZ(gameObject(), 0, kTurnUpright);
    startPos = p;
    lastPoint_ = p;
    isSwiping = true;
    touchId = finger;
    offset = p - transform().position2D();
    return true;
}

void Sword::DragTo(Vec2 p) {
    if (!isSwiping) return;
    lastPoint_ = p;
    const float low = isRed ? -kHalfFar : kHalfNear, high = isRed ? -kHalfNear : kHalfFar;
    const Vec2 target{p.x - offset.x, std::clamp(p.y - offset.y, low, high)};
    const Vec2 at = transform().position2D();
    const float share = std::min(1.0f, kFollow * time().deltaTime);
    transform().setPosition(Vec3{at + (target - at) * share, 0});
}

void Sword::Release(Vec2 p) {
    if (!isSwiping) return;
    isSwiping = false;
    touchId = -1;
    isMove = true;
    endPos = p;
    MoveSword();
}

void Sword::Cancel() {
    if (!isSwiping) return;
    isSwiping = false;
    touchId = -1;
    isMove = true;
    // No throw: as a lift where the finger went down.
    endPos = startPos;
    MoveSword();
}

void Sword::Tilt(float degrees) {
    if (!isSwiping || upright_.isActive()) return;
    transform().setRotationZ(degrees);
}

void Sword::markHeld(bool held, const char* verb) {
    (isRed ? isSwordMovedRed : isSwordMovedBlue) = held;
    const std::string& name = gameObject().name;
    log().debug(name + "  " + verb + " Red Move " + flag(isSwordMovedRed));
    log().debug(name + "  " + verb + " Blue Move " + flag(isSwordMovedBlue));
}

// --- The throw ---------------------------------------------------------------------------------

void Sword::MoveSword() {
    if (Level_15* l = _script.get()) l->PlayClip(l->swordSound);
    Rigidbody2D* body = rb.get();
    if (body) body->setBodyType(BodyType2D::Dynamic);
    Vec2 d = endPos - startPos;
    const float length = d.length();
    d = length > kShortestSwipe ? d * (1.0f / length) : Vec2{};
    if (d != Vec2{}) {
        upright_.kill();
        transform().setRotationZ(angleFor(isRed, d));
        // One step's push: the same speed for every swipe, and no tunnelling through a target.
        if (body) body->addForce(d * (kThrowStrength * kThrowStep), ForceMode2D::Impulse);
        markHeld(false, "False");
    } else {
        drop();
    }
    spawnSwords();
}

void Sword::drop() {
    dropped_ = true;
    markHeld(false, "False");
    // Out of play: it falls away under everything and meets nothing on its way.
    if (BoxCollider2D* box = swordCollider.get()) box->setEnabled(false);
    if (GameObject* s = sprite.get()) {
        std::vector<ShapeRenderer*> parts;
        s->getComponentsInChildren<ShapeRenderer>(parts, true);
        for (ShapeRenderer* r : parts) tween::fadeTo(*r, kDropAlpha * r->color.a, kDropFade);
    }
    Handle<GameObject> self = gameObject().handle();
    tween::moveY(gameObject(), isRed ? -kDropTo : kDropTo, kDropFall).onComplete([self] {
        if (GameObject* g = self.get()) g->scene().destroy(*g);
    });
}

void Sword::settle() {
    // A thrown sword stopped by something solid that is not a sword to break (another of
    // its side's) would lie on the table for good: it falls away as a dropped one does.
    if (dropped_ || broken_) return;
    const Rigidbody2D* body = rb.get();
    if (!body || !body->isDynamic()) return;
    if (body->velocity().length() >= kStalledSpeed) {
        stalledFor_ = 0;
        return;
    }
    stalledFor_ += time().deltaTime;
    if (stalledFor_ >= kStalledFor) drop();
}

void Sword::spawnSwords() {
    if (Level_15* l = _script.get()) l->SpawnLater(isRed, kNextAfterThrow);
}

// --- Targets, edges and clashes ----------------------------------------------------------------

void Sword::onTriggerEnter2D(Collider2D& other) {
    if (broken_) return;
    const std::string& tag = other.gameObject().tag;
    if ((isRed && tag == "Blue") || (!isRed && tag == "Red")) {
        if (Level_15* l = _script.get()) l->TargetHit(*this, other.gameObject());
    } else if (tag == "TopTrigger" && isMove && !dropped_) {
        // Past an edge: gone shortly after. A sword still waiting or held stays.
        Handle<GameObject> self = gameObject().handle();
        invoke("RemoveSword", kRemoveAfterEdge, [self] {
            if (GameObject* g = self.get()) g->scene().destroy(*g);
        });
    }
}

void Sword::onCollisionEnter2D(const Collision2D& c) {
    // The red side hears the clashes; only a sword tagged "BlueHand" breaks it.
    if (!isRed || broken_) return;
    GameObject* other = c.gameObject;
    if (!other || other->tag != "BlueHand" || other->isDestroyed()) return;
    Sword* theirs = other->getComponent<Sword>();
    if (theirs && theirs->broken_) return;
    Level_15* l = _script.get();
    if (!theirs && swordIsBroken(*other)) return;  // a computer sword already broken
    // Which were not yet thrown, read before anything is cleared: those get a successor.
    const bool redUnreleased = !isMove;
    const bool blueUnreleased = theirs && !theirs->isMove;
    if (l) l->SwordsClashed(*other);
    Break();
    if (theirs) theirs->Break();
    else showBrokenSword(*other);
    // The pieces lose their flight where they met.
    for (Rigidbody2D* body : {rb.get(), other->getComponent<Rigidbody2D>()}) {
        if (!body || !body->isDynamic()) continue;
        body->setVelocity(body->velocity() * kBrokenDrift);
        body->setAngularVelocity(body == rb.get() ? kBrokenSpin : -kBrokenSpin);
    }
    destroySword(*other, redUnreleased, blueUnreleased);
}

void Sword::Break() {
    broken_ = true;
    isSwiping = false;
    touchId = -1;
    (isRed ? isSwordMovedRed : isSwordMovedBlue) = false;
    upright_.kill();
    // A pending removal past an edge would cut the clash short: the clash removes it.
    cancelInvoke("RemoveSword");
    showBrokenSword(gameObject());
}

void Sword::destroySword(GameObject& other, bool redUnreleased, bool blueUnreleased) {
    startRoutine(DestroyAfterClash(other.handle(), redUnreleased, blueUnreleased));
}

Routine Sword::DestroyAfterClash(Handle<GameObject> other, bool redUnreleased, bool blueUnreleased) {
    co_await wait(kNextAfterClash);
    if (Level_15* l = _script.get()) {
        if (l->playerVSAi) {
            // The computer brings its own next sword once its broken one is gone.
            if (redUnreleased) l->SpawningRed();
        } else {
            const std::string& name = gameObject().name;
            log().debug(name + "  Red Move " + flag(redUnreleased));
            log().debug(name + "  Blue Move " + flag(blueUnreleased));
            if (redUnreleased) {
                log().debug(name + "  Spawn Red");
                l->SpawningRed();
            }
            if (blueUnreleased) {
                log().debug(name + "  Spawn Blue");
                l->SpawningBlue();
            }
        }
    }
    if (GameObject* o = other.get()) scene().destroy(*o);
    scene().destroy(gameObject());
}

void Sword::inspect(Inspector& out) const {
    out.field("isRed", isRed)
        .field("isSwiping", isSwiping)
        .field("touchId", touchId)
        .field("isMove", isMove)
        .field("isSwordMovedRed", isSwordMovedRed)
        .field("isSwordMovedBlue", isSwordMovedBlue)
        .field("broken", broken_)
        .field("dropped", dropped_);
}

}  // namespace fo::game
