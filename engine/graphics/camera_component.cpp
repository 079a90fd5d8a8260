/*
 * Turns a camera's transform and settings into the view values used for drawing and for converting
 * points. Each call builds them afresh from the current transform, shake and viewport, so nothing
 * here needs refreshing after a change.
 */
#include "engine/graphics/camera_component.hpp"

#include "engine/core/runtime.hpp"
#include "engine/graphics/scene_renderer.hpp"

namespace fo {

Rect Camera::viewport() const {
    if (auto* r = runtime().findSystem<SceneRenderer>()) return r->viewport();
    return {0, 0, 540, 960};
}

OrthoCamera Camera::ortho() const {
    OrthoCamera c;
    Vec3 p = transform().position() + shakeOffset;
    c.position = p.xy();
    c.size = orthographicSize;
    c.rollDeg = transform().rotationZ();
    c.viewport = viewport();
    return c;
}

PerspectiveCamera Camera::perspective() const {
    PerspectiveCamera c;
    c.position = transform().position() + shakeOffset;
    // Eye and target shift together, so a shake slides the view without turning it.
    c.target = lookAt + shakeOffset;
    c.up = transform().up();
    c.fovYDeg = fieldOfView;
    c.nearZ = nearClip;
    c.farZ = farClip;
    c.viewport = viewport();
    return c;
}

float Camera::halfWidth() const {
    Rect v = viewport();
    // A degenerate viewport reads as the 9:16 the game is laid out for.
    float aspect = v.w > 0 && v.h > 0 ? v.w / v.h : 9.0f / 16.0f;
    // With size 8 and a 540 x 960 viewport this is 8 x 0.5625 = 4.5.
    return orthographicSize * aspect;
}

Camera* Camera::main(const Scene& scene) {
    Camera* first = nullptr;
    for (Camera* c : scene.findObjectsOfType<Camera>(false)) {
        if (!c->isActiveAndEnabled()) continue;
        // A tagged camera wins even when an untagged one comes earlier.
        if (c->gameObject().tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

}  // namespace fo
