#include "game/level_builders.hpp"

#include "game/base/level_list.hpp"
#include "game/levels/05_pull_the_rope/level_05_scene.hpp"
#include "game/levels/06_tic_tac_toe/level_06_scene.hpp"
#include "game/levels/09_slap/level_09_scene.hpp"
#include "game/levels/10_pool_ball/level_10_scene.hpp"
#include "game/levels/11_sumo/level_11_scene.hpp"
#include "game/levels/16_bomb_man/level_16_scene.hpp"
#include "game/levels/26_ludo/level_26_scene.hpp"

namespace fo::game {

LevelList productLevelList() {
    LevelList list = allLevels();
    registerBuiltLevels(list);
    return list;
}

void registerBuiltLevels(LevelList& list) {
    // One line per built mini-game.
    list.registerLevel(4, buildLevel05, drawLevel05);
    list.registerLevel(5, buildLevel06, drawLevel06);
    list.registerLevel(8, buildLevel09, drawLevel09);
    list.registerLevel(9, buildLevel10, drawLevel10);
    list.registerLevel(10, buildLevel11, drawLevel11);
    list.registerLevel(15, buildLevel16, drawLevel16);
    list.registerLevel(25, buildLevel26, drawLevel26);
}

}  // namespace fo::game
