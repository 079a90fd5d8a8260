// Fleet battle joins the product's level list under its stored name key. Its match ends in
// the rating prompt (once, until the player answers) in place of the between-matches ad.
#include "game/base/level_list.hpp"
#include "game/levels/01_sea_battle/level_01_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel01() {
    return {.key = "SeaBattle",
            .build = buildLevel01,
            .picture = drawLevel01,
            .traits = {.asksForRating = true},
            .howToPlay = "Drag your ships onto your grid and Save; then tap the other grid to fire. 18 hits win"};
}

}  // namespace fo::game
