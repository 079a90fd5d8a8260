// The scene's camera as a component: the object's transform gives its position and roll
// (its z rotation), `orthographicSize` is half the visible height in world units. Camera
// shake adds an offset that never touches the transform, so a shake always returns to rest.
#pragma once

#include "engine/core/component.hpp"
#include "engine/render/camera.hpp"

namespace fo {

class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5;
    Color background = Color::rgb(30, 32, 40);
    // Perspective views (a die, bowling lanes): look from the transform towards `lookAt`.
    float fieldOfView = 60;
    float nearClip = 0.1f, farClip = 100;
    Vec3 lookAt{0, 0, 0};
    Vec3 shakeOffset{0, 0, 0};

    // The output rect this camera draws into (the letterboxed game area).
    Rect viewport() const;
    OrthoCamera ortho() const;
    PerspectiveCamera perspective() const;
    Vec2 screenToWorld(Vec2 screen) const { return ortho().screenToWorld(screen); }
    Vec2 worldToScreen(Vec2 world) const { return ortho().worldToScreen(world); }
    // Visible half-width in world units for the current viewport aspect.
    float halfWidth() const;

    // The camera tagged "MainCamera", else the first active camera. Null when none.
    static Camera* main(const Scene& scene);

    void inspect(Inspector& out) const override {
        out.field("orthographicSize", orthographicSize).field("shakeOffset", shakeOffset);
    }
};

}  // namespace fo
