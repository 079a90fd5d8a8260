/*
 * Runs a countdown in lateUpdate and gives the target a fresh random offset on each frame until it
 * ends, then a zero offset. The target is looked up on use, so a main camera that appears late is
 * still found.
 */
#include "game/feedback/camera_shake.hpp"

#include "engine/core/random.hpp"
#include "engine/graphics/camera_component.hpp"

namespace fo::game {

GameObject* CameraShake::target() {
    if (!cameraTransform) {
        if (Camera* c = Camera::main(scene())) cameraTransform = c->gameObject().handle();
    }
    return cameraTransform.get();
}

// For a target without a camera, calling this during a shake would take the shaken position as its
// rest.
void CameraShake::SetPosition() {
    if (GameObject* t = target()) initialPosition = t->transform().localPosition;
}

void CameraShake::start() { SetPosition(); }

void CameraShake::apply(Vec3 offset) {
    offset_ = offset;
    GameObject* t = target();
    if (!t) return;
    if (Camera* cam = t->getComponent<Camera>()) {
        cam->shakeOffset = offset;
    } else {
        // Written from the stored rest position, so offsets do not build up; at rest this also
        // holds the object there every frame.
        t->transform().localPosition = initialPosition + offset;
    }
}

void CameraShake::lateUpdate() {
    if (shakeElapsedTime > 0) {
        // A random point inside the unit sphere, by rejection: uniform, and cheap enough.
        Vec3 p;
        do {
            p = {random().range(-1.0f, 1.0f), random().range(-1.0f, 1.0f), random().range(-1.0f, 1.0f)};
        } while (p.x * p.x + p.y * p.y + p.z * p.z > 1.0f);
        apply(p * shakeMagnitude);
        float damping = dampingSpeed > 0 ? dampingSpeed : 1.0f;
        // This counts the time left: a duration of 0.5 with a damping speed of 2 lasts 0.25
        // seconds.
        shakeElapsedTime -= time().deltaTime * damping;
    } else {
        shakeElapsedTime = 0;
        apply({0, 0, 0});
    }
}

void CameraShake::inspect(Inspector& out) const {
    out.field("shakeDuration", shakeDuration)
        .field("shakeMagnitude", shakeMagnitude)
        .field("dampingSpeed", dampingSpeed)
        .field("initialPosition", initialPosition)
        .field("shakeElapsedTime", shakeElapsedTime);
}

}  // namespace fo::game
