/*
 * Takes a piece of money from being pulled to being taken off the table. While canMove holds,
 * fixedUpdate turns the summed pulls into velocity. A weak tug of war leads to TearMoney and a
 * safe's trigger to ToSafe; both paths clear canMove, let the lines go and stop the body. After
 * its delay or flight, either path ends in OnPickMoney, which gives the piece to the spawner or
 * destroys it.
 */
#include "game/levels/13_money_grabber/level_13_money.hpp"

#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/tween/tweens.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/13_money_grabber/level_13.hpp"
#include "game/levels/13_money_grabber/level_13_drag_controller.hpp"
#include "game/levels/13_money_grabber/level_13_line.hpp"

namespace fo::game {

using namespace money;

int Level_13_Money::activeLines() const {
    int n = 0;
    for (const Handle<Level_13_Line>& h : draggingLines)
        if (const Level_13_Line* l = h.get(); l && l->_active) ++n;
    return n;
}

void Level_13_Money::fixedUpdate() {
    // With no lines the velocity is left untouched, so the body's own drag slows the piece.
    if (draggingLines.empty() || !canMove) return;
    Vec2 sum;
    for (const Handle<Level_13_Line>& h : draggingLines)
        if (const Level_13_Line* l = h.get(); l && l->_active) sum += l->_velocity;
    // The size also counts lines already let go, which is why activeLines() is asked as well
    // before a tear. The sum's squared length is what nullVelocity limits: pulls of {3, 0} and
    // {-2.9, 0} leave {0.1, 0}, compared as 0.01.
    if (draggingLines.size() > 1) {
        tearTime += time().deltaTime;
        // A note nobody holds any more lies still, pulled by no one: it does not tear.
        if (tearTime > kTearAfter && sum.sqrLength() < nullVelocity && activeLines() > 0) {
            // A coin comes back from this call unchanged and simply starts its timer again. For a
            // note, the return below keeps the stopped body from being given a velocity again in
            // the same step.
            TearMoney();
            tearTime = 0;
            return;
        }
    } else {
        tearTime = 0;
    }
    if (sum != Vec2{})
        if (Rigidbody2D* body = rb.get()) body->setVelocity(sum);
}

void Level_13_Money::onTriggerEnter2D(Collider2D& other) {
    const std::string& tag = other.gameObject().tag;
    if (tag != "Red" && tag != "Blue") return;
    if (banked() || !canMove) return;
    Level_13* l = level.get();
    if (!l || !l->playing()) return;  // nothing is banked once the match is decided
    const bool red = tag == "Red";
    // Setting this makes banked() true at once, and ToSafe reads it after the delay.
    targetSafe = other.gameObject().handle();
    canMove = false;
    invoke("ToSafe", kToSafeDelay, [this] { ToSafe(); });
    if (Collider2D* c = _collider.get()) c->setEnabled(false);
    EndLines();
    stopDead();
    // The score counts on entry, not when the flight to the slot ends.
    l->UpdateScore(red, scoreValue);
}

// The tween, not the physics, carries the piece from here on.
void Level_13_Money::stopDead() {
    // A kinematic body still moves by its velocity, so both velocities are cleared before the
    // switch.
    Rigidbody2D* body = rb.get();
    if (!body) return;
    body->setVelocity({});
    body->setAngularVelocity(0);
    body->setBodyType(BodyType2D::Kinematic);
}

void Level_13_Money::TearMoney() {
    if (scoreValue == kCoinValue) return;
    if (Collider2D* c = _collider.get()) c->setEnabled(false);
    canMove = false;
    stopDead();
    EndLines();
    setActive(_renderer, false);
    setActive(_shadow, false);
    if (Animator* a = _animator.get()) {
        // The builder leaves the torn note's object inactive, so it is switched on before its
        // trigger is set.
        a->gameObject().setActive(true);
        a->setTrigger("Tear");
    }
    Level_13* l = level.get();
    if (SoundManager* s = SoundManager::Instance(runtime()); s && l) s->PlayClip(l->tearMoney, true);
    invoke("OnPickMoney", kTornFor, [this] { OnPickMoney(); });
}

void Level_13_Money::EndLines() {
    std::vector<Handle<Level_13_Line>> lines;
    // The list is emptied into a local one first, so the loop stays valid whatever letting go does
    // to draggingLines.
    lines.swap(draggingLines);
    for (const Handle<Level_13_Line>& h : lines)
        if (Level_13_Line* l = h.get(); l && l->_active) l->EndDragging();
    tearTime = 0;
}

void Level_13_Money::ToSafe() {
    GameObject* safe = targetSafe.get();
    Level_13* l = level.get();
    if (!safe || !l) {
        OnPickMoney();
        return;
    }
    GameObject* slot = safe->child(0);
    // Pieces banked close together share one safe, so an earlier pulse is ended before the next
    // begins; otherwise two tweens would drive the same scale and alpha.
    tween::killTweensOf(*safe, true);
    if (slot) tween::killTweensOf(*slot, true);
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(l->moneyCollect, true);
    setActive(_shadow, false);
    tween::scaleTo(*safe, kPulseScale, kPulseTime).setEase(Ease::Linear).setLoops(2, LoopType::Yoyo);
    if (slot)
        for (ShapeRenderer* r : slot->getComponents<ShapeRenderer>())
            tween::fadeTo(*r, kSlotPulseAlpha, kPulseTime).setEase(Ease::Linear).setLoops(2, LoopType::Yoyo);

    GameObject& self = gameObject();
    const Vec3 to = slot ? slot->transform().position() : safe->transform().position();
    // The landing, not a timer, is what takes the piece off the table.
    tween::moveXY(self, to.xy(), kFlyTime).setEase(Ease::Linear).onComplete([this] { OnPickMoney(); });
    const Vec3 scale = self.transform().localScale;
    tween::scaleTo(self, Vec3{scale.x - kFlyShrink, scale.y - kFlyShrink, scale.z}, kFlyTime).setEase(Ease::Linear);
    if (GameObject* picture = _renderer.get()) {
        std::vector<Renderer2D*> parts;
        picture->getComponentsInChildren<Renderer2D>(parts);
        for (Renderer2D* r : parts) tween::fadeTo(*r, kFlyAlpha, kFlyTime).setEase(Ease::Linear);
    }
}

void Level_13_Money::OnPickMoney() {
    if (Level_13_DragController* d = dragController.get()) {
        d->OnPickMoney(*this);
        return;
    }
    log().debug("Level_13_Money: no spawner to take the piece back; it goes by itself");
    scene().destroy(gameObject());
}

void Level_13_Money::inspect(Inspector& out) const {
    out.field("scoreValue", scoreValue)
        .field("canMove", canMove)
        .field("draggingLines", static_cast<int>(draggingLines.size()))
        .field("activeLines", activeLines())
        .field("tearTime", tearTime)
        .field("banked", banked());
}

}  // namespace fo::game
