#include "game/levels/15_sword_throw/level_15_shields.hpp"

#include "engine/core/game_object.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/levels/15_sword_throw/level_15.hpp"
#include "game/levels/15_sword_throw/sword.hpp"
#include "game/levels/15_sword_throw/sword_drawing.hpp"

namespace fo::game {

void Level_15_Shields::start() { startRoutine(PlaceAtEdge()); }

Routine Level_15_Shields::PlaceAtEdge() {
    // The controller fits the camera as it wakes; two frames on, the fit has surely landed.
    co_await nextFrame();
    co_await nextFrame();
    const Level_15* l = _script.get();
    const Camera* cam = Camera::main(scene());
    if (!l || !cam || l->camSize <= 0) co_return;
    transform().localPosition.y *= cam->orthographicSize / l->camSize;
    placed_ = true;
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
