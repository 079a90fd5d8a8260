#include "game/levels/11_sumo/level_11_sumo.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/effects/animator.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/tween/tweens.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/11_sumo/level_11.hpp"

namespace fo::game {

namespace {
constexpr float kSquash = 1.12f, kSquashSeconds = 0.12f;
}

void Level_11_Sumo::Remember() {
    if (remembered_) return;
    remembered_ = true;
    startPos = transform().position();
    if (!rb) rb = Handle<Rigidbody2D>(gameObject().getComponent<Rigidbody2D>());
    if (Rigidbody2D* body = rb.get())
        rbConstraints2D = {body->freezePositionX(), body->freezePositionY(), body->freezeRotation()};
}

void Level_11_Sumo::awake() { Remember(); }

void Level_11_Sumo::start() { ShowWinTimes(); }

Level_11_Sumo* Level_11_Sumo::opponent() const {
    Level_11* l = level.get();
    if (!l) return nullptr;
    return (isRed ? l->blueSumo : l->redSumo).get();
}

void Level_11_Sumo::Jump() {
    ++jumps;
    if (Rigidbody2D* body = rb.get()) body->addForce(ForceDirection * kImpulseFactor, ForceMode2D::Impulse);
    strikePose();
    if (GameObject* btn = myBtn.get()) {
        tween::killTweensOf(*btn);
        Handle<GameObject> h = btn->handle();
        tween::scaleTo(*btn, kButtonPulseScale, kButtonPulseSeconds).onComplete([h] {
            if (GameObject* b = h.get()) b->transform().localScale = {1, 1, 1};
        });
    }
    if (GameObject* b = bodySprite.get()) {
        tween::killTweensOf(*b);
        b->transform().localScale = {1, 1, 1};
        tween::scaleY(*b, kSquash, kSquashSeconds / 2).setLoops(2, LoopType::Yoyo);
    }
    Level_11* l = level.get();
    if (!l) return;
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(isRed ? l->redPlayerClip : l->bluePlayerClip, true);
    l->CheckWinCondition();
}

void Level_11_Sumo::strikePose() {
    GameObject* arm = armLeft.get();
    if (!arm) return;
    float z = isRed ? 180.0f : 0.0f;
    Vec3& p = arm->transform().localPosition;
    if (mathf::approximately(p.y, kArmRestY, kPoseTolerance)) {
        p.y = kArmPushY;
        arm->transform().localRotation = Quat::euler(0, kArmPushTurn, z);
    } else {
        p.y = kArmRestY;
        arm->transform().localRotation = Quat::euler(0, 0, z);
    }
}

float Level_11_Sumo::y() const { return transform().position().y; }

bool Level_11_Sumo::pastLimit() const {
    GameObject* limit = limitPoint.get();
    if (!limit) return false;
    float line = limit->transform().position().y;
    // Red stands below the middle and is pushed down and out; blue the other way.
    return isRed ? y() < line : y() > line;
}

void Level_11_Sumo::CheckWin() {
    if (boutDecided() || !pastLimit()) return;
    Level_11_Sumo* other = opponent();
    Blocked();
    if (other) other->Blocked();
    isLose = true;
    if (other) other->AddWin();
}

void Level_11_Sumo::Blocked() {
    Rigidbody2D* body = rb.get();
    if (!body) return;
    body->setVelocity({});
    body->setAngularVelocity(0);
    body->setBodyType(BodyType2D::Kinematic);
    body->setFreezePosition(true, true);
    body->setFreezeRotation(true);
}

void Level_11_Sumo::AddWin() {
    Level_11* l = level.get();
    if (isRed && l) {
        if (Level_11_AI* ai = l->aiController.get()) ai->isFighting = false;
    }
    isWin = true;
    ++winTimes;
    ShowWinTimes();
    if (TextRenderer* t = winTimestext.get()) {
        if (Animator* a = t->gameObject().getComponent<Animator>()) a->setTrigger("Zoom");
    }
}

void Level_11_Sumo::ShowWinTimes() {
    if (TextRenderer* t = winTimestext.get()) t->text = std::to_string(winTimes);
}

void Level_11_Sumo::ReadyForNextBattle() {
    Remember();
    transform().setPosition(startPos);
    isWin = isLose = false;
    if (Rigidbody2D* body = rb.get()) {
        body->setBodyType(BodyType2D::Dynamic);
        body->setFreezePosition(rbConstraints2D.freezeX, rbConstraints2D.freezeY);
        body->setFreezeRotation(rbConstraints2D.freezeRotation);
        // Nothing of the last bout's shove carries into this one.
        body->setVelocity({});
        body->setAngularVelocity(0);
    }
    transform().setRotationZ(0);
    if (GameObject* arm = armLeft.get()) {
        arm->transform().localPosition.y = kArmRestY;
        arm->transform().localRotation = Quat::euler(0, 0, isRed ? 180.0f : 0.0f);
    }
    if (GameObject* b = bodySprite.get()) b->transform().localScale = {1, 1, 1};
    if (GameObject* btn = myBtn.get()) btn->transform().localScale = {1, 1, 1};
    if (GameObject* blink = blinkAnim.get()) blink->setActive(false);
}

void Level_11_Sumo::update() {
    GameObject* blink = blinkAnim.get();
    if (!blink) return;
    // Standing in the other side's half: the ring blinks to say who is winning ground.
    bool inOtherHalf = isRed ? y() > 0 : y() < 0;
    if (blink->activeSelf() != inOtherHalf) blink->setActive(inOtherHalf);
}

void Level_11_Sumo::onCollisionEnter2D(const Collision2D& c) {
    ParticleSystem* sparks = hitParticles.get();
    if (!sparks) return;
    // At the point of the bump, when the contact has one.
    if (c.pointCount > 0) sparks->transform().setPosition(c.points[0].point);
    sparks->play();
}

void Level_11_Sumo::inspect(Inspector& out) const {
    out.field("isRed", isRed)
        .field("isWin", isWin)
        .field("isLose", isLose)
        .field("winTimes", winTimes)
        .field("jumps", jumps)
        .field("y", y())
        .field("startPos", startPos);
}

}  // namespace fo::game
