// Jump tennis joins the product's level list under its stored name key. The in-game buttons
// keep the shared place at the right edge's middle: on the rolled screen that is the band
// beyond the floor line, where nothing plays.
#include "game/base/level_list.hpp"
#include "game/levels/30_tennis/level_30_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel30() {
    return {.key = "Tennis",
            .build = buildLevel30,
            .picture = drawLevel30,
            .howToPlay = "Tap your end to jump (again in the air to climb); return the ball past the other side; first to 5 wins"};
}

}  // namespace fo::game
