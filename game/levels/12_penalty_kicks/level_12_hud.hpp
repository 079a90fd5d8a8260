// The counts' holder: it stands where the camera stands and turns as it turns, so the
// counts under it stay on the screen the same way up while the pitch turns beneath them.
#pragma once

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/graphics/camera_component.hpp"

namespace fo::game {

class Level_12_Hud : public Component {
public:
    void lateUpdate() override {
        Camera* cam = Camera::main(scene());
        if (!cam) return;
        const Transform& at = cam->gameObject().transform();
        transform().setPosition(Vec3{at.position2D(), transform().position().z});
        transform().setRotationZ(at.rotationZ());
    }
    std::string typeName() const override { return "Level_12_Hud"; }
};

}  // namespace fo::game
