// Four-in-a-row joins the product's level list under its stored name key. Its board fills
// the width, so the in-game buttons sit in the corner below it.
#include "game/base/level_list.hpp"
#include "game/levels/07_four_in_a_row/level_07_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel07() {
    return {.key = "FourInARow",
            .build = buildLevel07,
            .picture = drawLevel07,
            .traits = {.panel = PanelPlacement::bottomRightCorner()},
            .howToPlay = "Drag your ball over a column and let go; four in a line wins"};
}

}  // namespace fo::game
