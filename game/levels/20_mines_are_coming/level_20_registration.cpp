// The minefield arena joins the product's level list under its stored name key. The sticks
// take opposite corners and the board leaves the right edge's middle free, so the in-game
// buttons keep their usual place.
#include "game/base/level_list.hpp"
#include "game/levels/20_mines_are_coming/level_20_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel20() {
    return {.key = "MinesAreComing",
            .build = buildLevel20,
            .picture = drawLevel20,
            .howToPlay = "Run with your stick (keys: the directions) onto a tile with no mine before they blow"};
}

}  // namespace fo::game
