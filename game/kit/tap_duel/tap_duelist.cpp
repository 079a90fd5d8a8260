/*
 * Moves, judges and resets one figure. Jump pushes the body and asks the controller to judge; the
 * controller calls CheckWin on both figures, and the one over its line freezes both and credits
 * its opponent through AddWin. ReadyForNextBattle undoes the freeze from the position and
 * constraints that Remember recorded, so that record must be made before the body is first moved
 * or blocked.
 */
#include "game/kit/tap_duel/tap_duelist.hpp"

#include "engine/effects/animator.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/kit/tap_duel/tap_duel.hpp"

namespace fo::game {

GameObject* TapDuelist::bodyObject() const {
    GameObject* g = myTransform.get();
    return g ? g : defaultBody();
}

void TapDuelist::Remember() {
    if (remembered_) return;
    GameObject* p = bodyObject();
    if (!p) return;
    // Set only once a body is found, so a call that comes too early leaves the recording to a
    // later one.
    remembered_ = true;
    if (!myTransform) myTransform = p->handle();
    startPos = p->transform().position();
    if (!rb) rb = Handle<Rigidbody2D>(p->getComponent<Rigidbody2D>());
    // Blocked overwrites these flags with a full freeze, so the scene's own values have to be kept
    // here.
    if (Rigidbody2D* b = rb.get()) rbConstraints2D = {b->freezePositionX(), b->freezePositionY(), b->freezeRotation()};
}

void TapDuelist::awake() { Remember(); }

void TapDuelist::start() { ShowWinTimes(); }

float TapDuelist::y() const {
    GameObject* p = bodyObject();
    return p ? p->transform().position().y : 0;
}

TapDuelist* TapDuelist::opponent() const {
    TapDuel* l = level.get();
    if (!l) return nullptr;
    return (isRed ? l->blueSumo : l->redSumo).get();
}

// Doesn't check whether the bout is decided; SumoJump and TapRhythm do that before calling.
void TapDuelist::Jump() {
    ++jumps;
    if (Rigidbody2D* b = rb.get()) b->addForce(ForceDirection * impulseFactor(), ForceMode2D::Impulse);
    strikePose();
    onShove();
    TapDuel* l = level.get();
    if (!l) return;
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(isRed ? l->redPlayerClip : l->bluePlayerClip, true);
    l->CheckWinCondition();
}

bool TapDuelist::pastLimit() const {
    GameObject* limit = limitPoint.get();
    if (!limit) return false;
    // Over the line on the side the figure's own taps push away from: the rope drags a
    // puller forward into the mud, a shove drives a wrestler back out of the ring.
    float beyond = y() - limit->transform().position().y;
    // With ForceDirection.y at 1 and the line at -2, a body at -2.5 gives -0.5 * 1, which is over;
    // exactly on the line gives 0, which is not.
    return beyond * ForceDirection.y < 0;
}

void TapDuelist::CheckWin() {
    // The decided check keeps a bout from being lost or counted twice, since this runs on taps and
    // physics steps alike.
    if (boutDecided() || !pastLimit()) return;
    TapDuelist* other = opponent();
    Blocked();
    if (other) other->Blocked();
    isLose = true;
    if (other) other->AddWin();
}

void TapDuelist::Blocked() {
    Rigidbody2D* b = rb.get();
    if (!b) return;
    b->setVelocity({});
    b->setAngularVelocity(0);
    b->setBodyType(BodyType2D::Kinematic);
    b->setFreezePosition(true, true);
    b->setFreezeRotation(true);
}

void TapDuelist::AddWin() {
    TapDuel* l = level.get();
    if (isRed && l) {
        // The computer taps for blue, so red's win clears its flag; after a blue win its chain
        // ends through its own boutDecided check.
        if (TapRhythm* ai = l->aiController.get()) ai->isFighting = false;
    }
    isWin = true;
    ++winTimes;
    ShowWinTimes();
    if (TextRenderer* t = winTimestext.get()) {
        if (Animator* a = t->gameObject().getComponent<Animator>()) a->setTrigger("Zoom");
    }
    onBoutWon();
}

void TapDuelist::ShowWinTimes() {
    if (TextRenderer* t = winTimestext.get()) t->text = std::to_string(winTimes);
}

void TapDuelist::ReadyForNextBattle() {
    // A match can start before awake has run; without this call the body would be sent to an
    // unrecorded startPos.
    Remember();
    if (GameObject* p = bodyObject()) {
        p->transform().setPosition(startPos);
        p->transform().setRotationZ(0);
    }
    // Only the bout's flags are cleared. winTimes and jumps last the whole match, and ResetBoard
    // zeroes them.
    isWin = isLose = false;
    if (Rigidbody2D* b = rb.get()) {
        b->setBodyType(BodyType2D::Dynamic);
        b->setFreezePosition(rbConstraints2D.freezeX, rbConstraints2D.freezeY);
        b->setFreezeRotation(rbConstraints2D.freezeRotation);
        // Nothing of the last bout's taps carries into this one.
        b->setVelocity({});
        b->setAngularVelocity(0);
    }
    onReadied();
}

void TapDuelist::inspect(Inspector& out) const {
    out.field("isRed", isRed)
        .field("isWin", isWin)
        .field("isLose", isLose)
        .field("winTimes", winTimes)
        .field("jumps", jumps)
        .field("y", y())
        .field("startPos", startPos);
}

}  // namespace fo::game
