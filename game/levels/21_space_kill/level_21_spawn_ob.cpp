/*
 * Gathers an object's colliders on request, and in late update destroys the object once its x
 * passes the far edge.
 */
#include "game/levels/21_space_kill/level_21_spawn_ob.hpp"

#include "engine/core/scene.hpp"

namespace fo::game {

void Level_21_SpawnOb::FillColliders() {
    // Cleared first, so a repeated call doesn't list colliders twice.
    collider2Ds.clear();
    std::vector<Collider2D*> found;
    gameObject().getComponentsInChildren<Collider2D>(found, true);
    for (Collider2D* c : found) collider2Ds.push_back(Handle<Collider2D>(c));
}

bool Level_21_SpawnOb::PastFarEdge(float beyond) const {
    const float x = transform().position().x;
    // Red leaves toward smaller x, blue toward larger: with farEdgeX -3 and beyond 2, red must be
    // below -5.
    return isRed ? x < farEdgeX - beyond : x > farEdgeX + beyond;
}

void Level_21_SpawnOb::lateUpdate() {
    if (leavesPastFarEdge && PastFarEdge(kGoneBeyond)) scene().destroy(gameObject());
}

void Level_21_SpawnOb::inspect(Inspector& out) const {
    out.field("canCollect", canCollect).field("isRed", isRed).field("colliders", static_cast<int>(collider2Ds.size()));
}

}  // namespace fo::game
