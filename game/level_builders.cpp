/*
 * Builds the product's list from allLevels, with the built mini-games registered into it.
 */
#include "game/level_builders.hpp"

#include "game/base/level_list.hpp"

namespace fo::game {

LevelList productLevelList() {
    LevelList list = allLevels();
    registerBuiltLevels(list);
    return list;
}

}  // namespace fo::game
