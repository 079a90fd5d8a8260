// The spinner battle joins the product's level list under its stored name key. The arena
// fills the middle of the screen and each side's joystick takes the left of its own band, so
// the in-game buttons go in red's bottom right corner, under red's score.
#include "game/base/level_list.hpp"
#include "game/levels/03_spin_war/level_03_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel03() {
    return {.key = "SpinWar",
            .build = buildLevel03,
            .picture = drawLevel03,
            .traits = {.panel = PanelPlacement::bottomRightCorner()},
            .howToPlay = "Steer your top with your joystick and knock the other out of the ring; four points win"};
}

}  // namespace fo::game
