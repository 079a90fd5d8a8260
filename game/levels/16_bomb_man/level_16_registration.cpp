// The bomber arena joins the product's level list under its stored name key, as a plain game.
#include "game/base/level_list.hpp"
#include "game/levels/16_bomb_man/level_16_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel16() {
    return {.key = "BombMan",
            .build = buildLevel16,
            .picture = drawLevel16,
            .howToPlay = "Steer with the stick, tap the button to drop a bomb; catch the other bomber in a blast"};
}

}  // namespace fo::game
