/*
 * Moves a target strip out to the fitted camera's edge once, from its own updates, and reports the
 * computer's unbroken swords to the controller.
 */
#include "game/levels/15_sword_throw/level_15_shields.hpp"

#include "engine/core/game_object.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/levels/15_sword_throw/level_15.hpp"
#include "game/levels/15_sword_throw/sword.hpp"
#include "game/levels/15_sword_throw/sword_drawing.hpp"

namespace fo::game {

void Level_15_Shields::start() { framesWaited_ = 0; }

void Level_15_Shields::update() {
    if (placed_ || ++framesWaited_ < 2) return;
    placeAtEdge();
}

void Level_15_Shields::placeAtEdge() {
    // Set before the checks, so a missing controller or camera leaves the strip where it was
    // built, with no second try.
    placed_ = true;
    const Level_15* l = _script.get();
    const Camera* cam = Camera::main(scene());
    if (!l || !cam || l->camSize <= 0) return;
    // Scales in place, so a second run would push it further out: with camSize 11 and a fitted
    // size of 13.2, y -10.2 becomes -12.24.
    transform().localPosition.y *= cam->orthographicSize / l->camSize;
}

void Level_15_Shields::onTriggerEnter2D(Collider2D& other) {
    Level_15* l = _script.get();
    if (!countsComputerHits || !l || !l->playerVSAi) return;
    GameObject& sword = other.gameObject();
    // The computer's swords carry no Sword; a broken one meets nothing more.
    if (sword.tag != "BlueHand" || sword.getComponent<Sword>() || !other.enabled() || swordIsBroken(sword)) return;
    l->ComputerHit(gameObject(), sword);
}

void Level_15_Shields::inspect(Inspector& out) const {
    out.field("countsComputerHits", countsComputerHits).field("placed", placed_);
}

}  // namespace fo::game
