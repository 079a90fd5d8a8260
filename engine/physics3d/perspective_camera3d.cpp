/*
 * Switches the Camera on the same object to perspective while this component is enabled, and
 * builds a lens from the live transform and camera on every call, so a lens already handed out
 * does not follow later moves.
 */
#include "engine/physics3d/perspective_camera3d.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/graphics/scene_renderer.hpp"

namespace fo {

Camera* PerspectiveCamera3D::camera() const { return gameObject().getComponent<Camera>(); }

PerspectiveLens PerspectiveCamera3D::lens() const {
    PerspectiveLens l;
    const Camera* cam = camera();
    const Transform& t = transform();
    l.position = t.position() + (cam ? cam->shakeOffset : Vec3{});
    l.rotation = t.rotation();
    l.horizontalFovDeg = horizontalFieldOfView;
    l.nearClip = nearClip;
    l.farClip = farClip;
    // The camera's own viewport comes first, then the scene renderer's; with neither, the lens
    // keeps its default 540 by 960.
    if (cam) {
        l.viewport = cam->viewport();
    } else if (auto* r = runtime().findSystem<SceneRenderer>()) {
        l.viewport = r->viewport();
    }
    return l;
}

PerspectiveCamera3D* PerspectiveCamera3D::main(const Scene& scene) {
    Camera* cam = Camera::main(scene);
    // The flag is tested as well as the component, so a camera set back to orthographic gives null
    // even while this component is enabled.
    if (!cam || cam->orthographic) return nullptr;
    auto* p = cam->gameObject().getComponent<PerspectiveCamera3D>();
    return p && p->isActiveAndEnabled() ? p : nullptr;
}

void PerspectiveCamera3D::onEnable() {
    if (Camera* cam = camera()) cam->orthographic = false;
}

void PerspectiveCamera3D::onDisable() {
    if (Camera* cam = camera()) cam->orthographic = true;
}

void PerspectiveCamera3D::inspect(Inspector& out) const {
    out.field("horizontalFieldOfView", horizontalFieldOfView);
}

}  // namespace fo
