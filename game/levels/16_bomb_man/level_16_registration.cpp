// The bomber arena joins the product's level list under its stored name key. The arena
// fills the width and each side's stick and bomb button fill its end of the screen, so the
// in-game buttons stand in the one gap left: between red's stick and red's bomb button.
#include "game/base/level_list.hpp"
#include "game/levels/16_bomb_man/level_16_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel16() {
    return {.key = "BombMan",
            .build = buildLevel16,
            .picture = drawLevel16,
            .traits = {.panel = PanelPlacement::bottomColumn(kPanelColumnIn)},
            .howToPlay = "Steer with the stick, tap the button to drop a bomb; catch the other bomber in a blast"};
}

}  // namespace fo::game
