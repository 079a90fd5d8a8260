// Candy shape cutting joins the product's level list under its stored name key. The shape
// buttons run across the middle line, so the exit button sits higher on the right edge,
// clear of them and of both candies.
#include "game/base/level_list.hpp"
#include "game/levels/34_dalgona/level_34_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel34() {
    return {.key = "Dalgona",
            .build = buildLevel34,
            .picture = drawLevel34,
            .traits = {.raisedExitButton = true},
            .howToPlay = "Drag your needle's tip along the pressed outline; touch the inside and the candy breaks"};
}

}  // namespace fo::game
