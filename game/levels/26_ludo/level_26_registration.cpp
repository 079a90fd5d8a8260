// Ludo joins the product's level list under its stored name key, as a plain game.
#include "game/base/level_list.hpp"
#include "game/levels/26_ludo/level_26_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel26() {
    return {.key = "Ludo",
            .build = buildLevel26,
            .picture = drawLevel26,
            .howToPlay = "Tap the die, then a token to move; a six brings one out, and the first token home wins"};
}

}  // namespace fo::game
