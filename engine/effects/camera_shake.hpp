// Shakes a camera by writing its shakeOffset, never its transform, so however a shake ends
// (run out, stopped, switched off) the view lands exactly back at rest. Games decide when
// and how hard to shake; this only does the shaking.
#pragma once

#include "engine/core/component.hpp"

namespace fo {

class Camera;

class CameraShake : public Component {
public:
    // How fast the shake's time runs down: 2 ends a one-second shake in half a second.
    // A value of zero or less counts as 1.
    float dampingSpeed = 1;
    // Eases the offset down towards the end instead of stopping it dead.
    bool fadeOut = false;
    bool unscaledTime = false;
    // The camera shaken: the one on this object, else the scene's main camera.
    Handle<Camera> camera;

    // Shakes for `duration` seconds by up to `magnitude` world units. A shake started during
    // another keeps the longer time and the larger magnitude. Negative or non-finite values
    // throw std::invalid_argument.
    void shake(float duration, float magnitude);
    // Back to rest now.
    void stop();
    bool isShaking() const { return remaining_ > 0; }
    float remaining() const { return remaining_; }

    // Adds a CameraShake to the camera's object if it has none, and returns it.
    static CameraShake& on(Camera& camera);

    // After gameplay moved the camera, before the frame is drawn.
    void lateUpdate() override;
    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }
    void inspect(Inspector& out) const override;

private:
    Camera* target();

    float remaining_ = 0;
    float duration_ = 0;
    float magnitude_ = 0;
};

}  // namespace fo
