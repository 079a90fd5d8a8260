/*
 * Jitters a camera by giving it a new random offset each frame until a countdown runs out. shake()
 * sets the time and strength, lateUpdate() spends the time and writes the offset, and stop()
 * clears both the time and the offset.
 */
#include "engine/effects/camera_shake.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/runtime.hpp"
#include "engine/graphics/camera_component.hpp"

namespace fo {

Camera* CameraShake::target() {
    // Looked up only while the handle is empty, then kept, so later frames and stop() reach the
    // same camera.
    if (!camera) {
        if (Camera* own = gameObject().getComponent<Camera>())
            camera = Handle<Camera>(own);
        else if (Camera* main = Camera::main(scene()))
            camera = Handle<Camera>(main);
    }
    return camera.get();
}

void CameraShake::shake(float duration, float magnitude) {
    if (!std::isfinite(duration) || !std::isfinite(magnitude) || duration < 0 || magnitude < 0) {
        throw std::invalid_argument("CameraShake::shake: duration " + std::to_string(duration) + " and magnitude " +
                                    std::to_string(magnitude) + " must be finite and zero or more");
    }
    if (duration == 0 || magnitude == 0) return;
    if (remaining_ > 0) {
        remaining_ = std::max(remaining_, duration);
        // Raising both times together keeps remaining_ no larger than duration_, so the fade
        // factor stays within 0 to 1. With 0.2 of 1 second left, a new 0.5 second shake gives 0.5
        // and 1.
        duration_ = std::max(duration_, duration);
        magnitude_ = std::max(magnitude_, magnitude);
    } else {
        remaining_ = duration_ = duration;
        magnitude_ = magnitude;
    }
}

void CameraShake::stop() {
    remaining_ = 0;
    if (Camera* cam = camera.get()) cam->shakeOffset = {0, 0, 0};
}

void CameraShake::lateUpdate() {
    if (remaining_ <= 0) return;
    Camera* cam = target();
    // Leaving before the countdown means a shake without a camera waits instead of running out.
    if (!cam) return;
    const float dt = unscaledTime ? time().unscaledDeltaTime : time().deltaTime;
    remaining_ -= dt * (dampingSpeed > 0 ? dampingSpeed : 1.0f);
    if (remaining_ <= 0) {
        remaining_ = 0;
        // The offset must be cleared on this frame, since the next call returns at the top and
        // would leave the last one in place.
        cam->shakeOffset = {0, 0, 0};
        return;
    }
    float strength = magnitude_ * (fadeOut ? remaining_ / duration_ : 1.0f);
    // A point anywhere in the disc, not just on its rim, so the view jitters rather than orbits.
    Random& rng = random();
    float angle = rng.range(0.0f, 2 * kPi);
    // The square root spreads points evenly by area; without it they would crowd the centre. A
    // draw of 0.25 lands at half the strength.
    float reach = strength * std::sqrt(rng.value());
    cam->shakeOffset = {std::cos(angle) * reach, std::sin(angle) * reach, 0};
}

CameraShake& CameraShake::on(Camera& cam) {
    // A component already there is returned unchanged, including its camera handle.
    if (auto* existing = cam.gameObject().getComponent<CameraShake>()) return *existing;
    auto& s = cam.gameObject().addComponent<CameraShake>();
    s.camera = Handle<Camera>(&cam);
    return s;
}

void CameraShake::inspect(Inspector& out) const {
    out.field("remaining", remaining_).field("magnitude", magnitude_);
}

}  // namespace fo
