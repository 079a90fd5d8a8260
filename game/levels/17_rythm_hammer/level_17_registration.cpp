// Nail hammering joins the product's level list under its stored name key. Its exit button
// sits raised, on the blue side of the middle, clear of the right edge's hands.
#include "game/base/level_list.hpp"
#include "game/levels/17_rythm_hammer/level_17_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel17() {
    return {.key = "RythmHammer",
            .build = buildLevel17,
            .picture = drawLevel17,
            .traits = {.raisedExitButton = true},
            .howToPlay = "Tap your end: set nails on your sliding board, or hammer each one as it passes; fewer misses win"};
}

}  // namespace fo::game
