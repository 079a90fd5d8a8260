// Paint-roller territory joins the product's level list under its stored name key. The
// joysticks hold two corners and the shares the other two, so the in-game buttons sit at
// the right edge across the middle.
#include "game/base/level_list.hpp"
#include "game/levels/33_paint_fight/level_33_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel33() {
    return {.key = "PaintFight",
            .build = buildLevel33,
            .picture = drawLevel33,
            .traits = {.panel = PanelPlacement::rightEdgeMiddle()},
            .howToPlay = "Steer your roller with the stick; paint more of the floor than the other side in 60 s"};
}

}  // namespace fo::game
