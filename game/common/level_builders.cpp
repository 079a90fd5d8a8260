#include "game/common/level_builders.hpp"

#include "game/common/level_list.hpp"

namespace fo::game {

void registerBuiltLevels(LevelList& list) {
    // One line per built mini-game, e.g. list.registerLevel(5, buildLevel06, drawLevel06);
    (void)list;
}

}  // namespace fo::game
