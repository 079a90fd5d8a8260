/*
 * Removes a hurdle once its world x falls below leaveX; until the spawner sets that, the default
 * keeps it in place.
 */
#include "game/levels/25_runner/level_25_hurdle.hpp"

#include "engine/core/scene.hpp"

namespace fo::game {

void Level_25_Hurdle::update() {
    if (transform().position().x < leaveX && !gameObject().isDestroyed()) scene().destroy(gameObject());
}

void Level_25_Hurdle::inspect(Inspector& out) const {
    out.field("canCollect", canCollect).field("pos", pos).field("isRed", isRed).field("counted", counted);
}

}  // namespace fo::game
