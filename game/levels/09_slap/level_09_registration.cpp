// Hand slap joins the product's level list under its stored name key, as a plain game.
#include "game/base/level_list.hpp"
#include "game/levels/09_slap/level_09_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel09() {
    return {.key = "Slap",
            .build = buildLevel09,
            .picture = drawLevel09,
            .howToPlay = "With the slap, tap your hand to slap; without it, tap to pull away in time, but never flinch"};
}

}  // namespace fo::game
