/*
 * Keeps a pin's start pose and decides from it whether the pin is down. SaveState notes the pose,
 * CheckItsDownByHit compares the present one with it through IsDown, and ResetMe goes back to it.
 * Collisions only set isHit, which limits the sound to one until the next reset and plays no part
 * in the count.
 */
#include "game/levels/32_bowling/level_32_pin.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/physics3d/collision3d.hpp"
#include "game/feedback/sound_manager.hpp"

namespace fo::game {

bool Level_32_Pin::IsDown(Vec3 fromPos, Quat fromRot, Vec3 pos, Quat rot) {
    const float moved = Vec3::distance(pos, fromPos);
    if (moved > kGone) return true;
    if (moved <= kStillStanding) return false;
    // The dot is the cosine of half the turn, so a turn of more than about 0.16 degrees counts. A
    // pin moved 0.7 and tipped is down; one moved 0.4 stands however it lies.
    return std::fabs(Quat::dot(rot, fromRot)) <= kUpright;
}

bool Level_32_Pin::CheckItsDownByHit() const {
    const Transform& t = transform();
    return IsDown(startPos, startRot, t.localPosition, t.localRotation);
}

void Level_32_Pin::SaveState() {
    const Transform& t = transform();
    startPos = t.localPosition;
    startRot = t.localRotation;
    startScale = t.localScale;
}

void Level_32_Pin::ResetMe() {
    Transform& t = transform();
    t.localScale = startScale;
    t.localPosition = startPos;
    t.localRotation = startRot;
    if (Rigidbody3D* body = rb.get()) body->teleport(t.position(), t.rotation());
    isHit = false;
}

void Level_32_Pin::SetKinematic(bool kinematic) {
    if (Rigidbody3D* body = rb.get()) body->setKinematic(kinematic);
}

void Level_32_Pin::onCollisionEnter3D(const Collision3D& c) {
    if (isHit || !(c.compareTag("Pin") || c.compareTag("Ball"))) return;
    isHit = true;
    if (SoundManager* s = SoundManager::Instance(runtime()))
        s->PlayClip(random().range(0, 2) == 0 ? pinClip_1 : pinClip_2, true);
}

void Level_32_Pin::inspect(Inspector& out) const {
    out.field("isHit", isHit).field("down", CheckItsDownByHit());
}

}  // namespace fo::game
