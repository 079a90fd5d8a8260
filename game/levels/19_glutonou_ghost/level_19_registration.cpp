// The food grab joins the product's level list under its stored name key, as a plain game.
#include "game/base/level_list.hpp"
#include "game/levels/19_glutonou_ghost/level_19_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel19() {
    return {.key = "GlutonouGhost",
            .build = buildLevel19,
            .picture = drawLevel19,
            .howToPlay = "When the table settles on a food, tap your hand to grab it first; the purple toadstool costs 5"};
}

}  // namespace fo::game
