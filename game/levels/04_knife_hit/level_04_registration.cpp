// Knife throw joins the product's level list under its stored name key. Its restart and
// exit sit in the bottom right corner: across the middle, the knives stuck in the log reach
// the right edge when a stick shakes the camera.
#include "game/base/level_list.hpp"
#include "game/levels/04_knife_hit/level_04_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel04() {
    return {.key = "KnifeHit",
            .build = buildLevel04,
            .picture = drawLevel04,
            .traits = {.panel = PanelPlacement::bottomRightCorner()},
            .howToPlay = "Tap your side to throw a knife into the turning log; miss the knives already in it"};
}

}  // namespace fo::game
