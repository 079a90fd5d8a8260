/*
 * At start the column finds its own place among its siblings and logs a mismatch with col. Only
 * the log is affected: col stays as set, and without a parent nothing is checked.
 */
#include "game/levels/07_four_in_a_row/level_07_trigger.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace fo::game {

void Level_07_Trigger::start() {
    GameObject* parent = gameObject().parent();
    if (!parent) return;
    for (size_t i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i) != &gameObject()) continue;
        if (int(i) != col)
            log().debug("Level_07_Trigger: " + gameObject().path() + " is child " + std::to_string(i) +
                        " but column " + std::to_string(col) + "; the column counts");
        return;
    }
}

}  // namespace fo::game
