// Air hockey joins the product's level list under its stored name key. The table fills the
// width of a 9:16 screen and both paddles reach every corner of their halves, so the in-game
// buttons go below red's end line, beside red's count.
#include "game/base/level_list.hpp"
#include "game/levels/23_happy_to_meet/level_23_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel23() {
    return {.key = "HappyToMeet",
            .build = buildLevel23,
            .picture = drawLevel23,
            .traits = {.panel = PanelPlacement::bottomRightCorner()},
            .howToPlay = "Drag your paddle in your half and send the puck past the other end; seven goals win"};
}

}  // namespace fo::game
