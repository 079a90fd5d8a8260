/*
 * Swaps the camera's background for the colour of a hidden shape while enabled, repainting in
 * lateUpdate, and undoes this when disabled.
 */
#include "game/levels/26_ludo/level_26_backdrop.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/graphics/camera_component.hpp"

namespace fo::game {

void Level_26_Backdrop::onEnable() {
    if (ShapeRenderer* s = tint.get()) s->setEnabled(false);
    paint();
}

void Level_26_Backdrop::lateUpdate() { paint(); }

void Level_26_Backdrop::paint() {
    ShapeRenderer* s = tint.get();
    Camera* cam = Camera::main(scene());
    if (!s || !cam) return;
    // Saved once only; a later pass would save the tint itself.
    if (!cameraHad_) cameraHad_ = cam->background;
    cam->background = s->color;
}

void Level_26_Backdrop::onDisable() {
    Camera* cam = Camera::main(scene());
    if (cam && cameraHad_) cam->background = *cameraHad_;
    // Cleared so the next enabling saves the camera's colour afresh.
    cameraHad_.reset();
}

}  // namespace fo::game
