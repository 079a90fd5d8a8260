/*
 * Narrows what enters the far line to live computer swords and hands each to the computer's
 * controller to end.
 */
#include "game/levels/15_sword_throw/swor_destroyed_trigger.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "game/levels/15_sword_throw/level_15.hpp"
#include "game/levels/15_sword_throw/level_15_ai.hpp"
#include "game/levels/15_sword_throw/sword.hpp"

namespace fo::game {

void SworDestroyedTrigger::onTriggerEnter2D(Collider2D& other) {
    const Level_15* l = _script.get();
    GameObject& sword = other.gameObject();
    // A player's blue sword has the same tag; its Sword component tells it apart.
    if (!l || !l->playerVSAi || sword.tag != "BlueHand" || sword.getComponent<Sword>() || sword.isDestroyed()) return;
    respawnAI(sword);
}

void SworDestroyedTrigger::respawnAI(GameObject& sword) {
    // Without a controller the sword is still removed, but no next one is asked for here.
    if (Level_15_AI* ai = aiController.get()) ai->SwordPassed(sword);
    else scene().destroy(sword);
}

}  // namespace fo::game
