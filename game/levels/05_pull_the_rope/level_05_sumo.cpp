#include "game/levels/05_pull_the_rope/level_05_sumo.hpp"

#include "engine/core/log.hpp"
#include "engine/effects/animator.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/05_pull_the_rope/level_05.hpp"

namespace fo::game {

GameObject* Level_05_Sumo::puller() const {
    GameObject* g = myTransform.get();
    return g ? g : gameObject().parent();
}

void Level_05_Sumo::Remember() {
    if (remembered_) return;
    GameObject* p = puller();
    if (!p) return;
    remembered_ = true;
    if (!myTransform) myTransform = p->handle();
    startPos = p->transform().position();
    if (!rb) rb = Handle<Rigidbody2D>(p->getComponent<Rigidbody2D>());
    if (Rigidbody2D* b = rb.get()) rbConstraints2D = {b->freezePositionX(), b->freezePositionY(), b->freezeRotation()};
}

void Level_05_Sumo::awake() { Remember(); }

void Level_05_Sumo::start() { ShowWinTimes(); }

float Level_05_Sumo::y() const {
    GameObject* p = puller();
    return p ? p->transform().position().y : 0;
}

Level_05_Sumo* Level_05_Sumo::opponent() const {
    Level_05* l = level.get();
    if (!l) return nullptr;
    return (isRed ? l->blueSumo : l->redSumo).get();
}

void Level_05_Sumo::Jump() {
    ++jumps;
    if (Rigidbody2D* b = rb.get()) b->addForce(ForceDirection * kImpulseFactor, ForceMode2D::Impulse);
    strikePose();
    Level_05* l = level.get();
    if (l) {
        if (SoundManager* s = SoundManager::Instance(runtime()))
            s->PlayClip(isRed ? l->redPlayerClip : l->bluePlayerClip, true);
    }
    if (ParticleSystem* dust = hitParticles.get()) dust->play();
    if (l) l->CheckWinCondition();
}

void Level_05_Sumo::setPose(float armsY, float bodyY) {
    for (const auto& arm : {armLeft, armRight})
        if (GameObject* a = arm.get()) a->transform().localPosition.y = armsY;
    if (GameObject* b = body.get()) b->transform().localPosition.y = bodyY;
}

void Level_05_Sumo::strikePose() {
    GameObject* left = armLeft.get();
    if (!left) return;
    if (mathf::approximately(left->transform().localPosition.y, kArmsReachY, kPoseTolerance)) {
        setPose(kArmsInY, kBodyUprightY);
    } else {
        setPose(kArmsReachY, kBodyLeanY);
    }
}

bool Level_05_Sumo::pastLimit() const {
    GameObject* limit = limitPoint.get();
    if (!limit) return false;
    float line = limit->transform().position().y;
    // Red stands below the mud and is dragged up into it; blue the other way.
    return isRed ? y() > line : y() < line;
}

void Level_05_Sumo::CheckWin() {
    if (boutDecided() || !pastLimit()) return;
    Level_05_Sumo* other = opponent();
    Blocked();
    if (other) other->Blocked();
    isLose = true;
    if (other) other->AddWin();
}

void Level_05_Sumo::Blocked() {
    Rigidbody2D* b = rb.get();
    if (!b) return;
    b->setVelocity({});
    b->setAngularVelocity(0);
    b->setBodyType(BodyType2D::Kinematic);
    b->setFreezePosition(true, true);
    b->setFreezeRotation(true);
}

void Level_05_Sumo::AddWin() {
    Level_05* l = level.get();
    if (isRed && l) {
        if (Level_05_AI* ai = l->aiController.get()) ai->isFighting = false;
    }
    isWin = true;
    ++winTimes;
    ShowWinTimes();
    if (TextRenderer* t = winTimestext.get()) {
        if (Animator* a = t->gameObject().getComponent<Animator>()) a->setTrigger("Zoom");
    }
    if (ParticleSystem* confetti = winParticles.get()) {
        confetti->gameObject().setActive(true);
        confetti->play();
    }
}

void Level_05_Sumo::ShowWinTimes() {
    if (TextRenderer* t = winTimestext.get()) t->text = std::to_string(winTimes);
}

void Level_05_Sumo::ReadyForNextBattle() {
    Remember();
    if (GameObject* p = puller()) {
        p->transform().setPosition(startPos);
        p->transform().setRotationZ(0);
    }
    isWin = isLose = false;
    if (Rigidbody2D* b = rb.get()) {
        b->setBodyType(BodyType2D::Dynamic);
        b->setFreezePosition(rbConstraints2D.freezeX, rbConstraints2D.freezeY);
        b->setFreezeRotation(rbConstraints2D.freezeRotation);
        // Nothing of the last bout's heave carries into this one.
        b->setVelocity({});
        b->setAngularVelocity(0);
    }
    setPose(kArmsReachY, kBodyUprightY);
    if (ParticleSystem* confetti = winParticles.get()) {
        confetti->stop(true);
        confetti->gameObject().setActive(false);
    }
}

void Level_05_Sumo::inspect(Inspector& out) const {
    out.field("isRed", isRed)
        .field("isWin", isWin)
        .field("isLose", isLose)
        .field("winTimes", winTimes)
        .field("jumps", jumps)
        .field("y", y())
        .field("startPos", startPos);
}

}  // namespace fo::game
