// The game's camera shake: a hit restarts a shake of fixed strength (shakes never add up),
// and every frame the camera is held at rest plus the shake. It writes the camera's
// shakeOffset, not its transform, so a mini-game that moves its camera is never undone and
// a finished shake lands exactly at rest. An object without a camera is shaken through its
// local position instead.
#pragma once

#include "game/base/scene_singleton.hpp"

namespace fo::game {

class CameraShake : public AbstractSingleton<CameraShake> {
public:
    static constexpr const char* kSingletonName = "CameraShake";

    Handle<GameObject> cameraTransform;  // none: the scene's main camera
    float shakeDuration = 0.5f;
    float shakeMagnitude = 0.5f;
    float dampingSpeed = 1;  // zero or less counts as 1
    Vec3 initialPosition{0, 0, 0};
    float shakeElapsedTime = 0;

    void TriggerShake() { shakeElapsedTime = shakeDuration; }
    // The rest position becomes where the shaken object is now.
    void SetPosition();
    Vec3 currentOffset() const { return offset_; }

    void start() override;
    void lateUpdate() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "CameraShake"; }

private:
    GameObject* target();
    void apply(Vec3 offset);
    Vec3 offset_{0, 0, 0};
};

}  // namespace fo::game
