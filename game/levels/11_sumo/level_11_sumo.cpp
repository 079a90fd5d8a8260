/*
 * Plays one wrestler's looks: the pulse and squash of a tap, the arm's two poses, the marker for
 * ground gained and the sparks of a bump. Each piece is reached through a handle, and a missing
 * one skips only its own effect. Nothing here moves the body; the marker just follows its position
 * every frame.
 */
#include "game/levels/11_sumo/level_11_sumo.hpp"

#include "engine/physics2d/collision2d.hpp"
#include "engine/tween/tweens.hpp"

namespace fo::game {

namespace {
constexpr float kSquash = 1.12f, kSquashSeconds = 0.12f;
}

void Level_11_Sumo::onShove() {
    if (GameObject* btn = myBtn.get()) {
        tween::killTweensOf(*btn);
        Handle<GameObject> h = btn->handle();
        tween::scaleTo(*btn, kButtonPulseScale, kButtonPulseSeconds).onComplete([h] {
            if (GameObject* b = h.get()) b->transform().localScale = {1, 1, 1};
        });
    }
    if (GameObject* b = bodySprite.get()) {
        tween::killTweensOf(*b);
        // A fast tap can cut a squash short, and the yoyo returns to the scale it began from, so
        // without this the body would stay stretched.
        b->transform().localScale = {1, 1, 1};
        tween::scaleY(*b, kSquash, kSquashSeconds / 2).setLoops(2, LoopType::Yoyo);
    }
}

void Level_11_Sumo::strikePose() {
    GameObject* arm = armLeft.get();
    if (!arm) return;
    float z = isRed ? 180.0f : 0.0f;
    Vec3& p = arm->transform().localPosition;
    // The arm's own height remembers the pose. The two heights lie 0.01 apart, so the tolerance
    // must stay below that, or a thrust arm would read as resting and never come back.
    if (mathf::approximately(p.y, kArmRestY, kPoseTolerance)) {
        p.y = kArmPushY;
        arm->transform().localRotation = Quat::euler(0, kArmPushTurn, z);
    } else {
        p.y = kArmRestY;
        arm->transform().localRotation = Quat::euler(0, 0, z);
    }
}

void Level_11_Sumo::onReadied() {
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

}  // namespace fo::game
