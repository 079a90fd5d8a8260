// The scene's camera seen in perspective: put one on the object of a Camera, and while it
// is enabled that camera draws the 3D solids (SceneRenderer3D) instead of the flat world,
// from its transform's position and rotation, with `horizontalFieldOfView` kept on every
// screen. The canvases draw over it as always. Disabling it gives the camera back its
// orthographic view.
#pragma once

#include "engine/core/component.hpp"
#include "engine/physics3d/perspective_lens.hpp"

namespace fo {

class Camera;

class PerspectiveCamera3D : public Component {
public:
    float horizontalFieldOfView = 30;  // degrees
    float nearClip = 0.3f, farClip = 200;

    // The lens as the camera stands now (its shake included) over the game's viewport.
    PerspectiveLens lens() const;
    Vec2 worldToScreen(Vec3 world) const { return lens().project(world).screen; }

    // The perspective camera of the scene's main camera, when that camera has one enabled.
    static PerspectiveCamera3D* main(const Scene& scene);

    void onEnable() override;
    void onDisable() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "PerspectiveCamera3D"; }

private:
    Camera* camera() const;
};

}  // namespace fo
