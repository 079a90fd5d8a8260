// Red light, green light joins the product's level list under its stored name key. The
// track fills the screen and each side's joystick takes its own corner (red's bottom left,
// blue's top right), so the in-game buttons go in the bottom right corner, below the start
// line. The exit button moves the track on to its next crate layout.
#include "game/base/level_list.hpp"
#include "game/base/pref_keys.hpp"
#include "game/levels/18_klutz/level_18_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel18() {
    return {.key = "Klutz",
            .build = buildLevel18,
            .picture = drawLevel18,
            .traits = {.panel = PanelPlacement::bottomRightCorner(), .exitCounterKey = std::string(keys::kKlutzLevel)},
            .howToPlay = "Run up with your joystick while the light is green and freeze on red: whoever moves "
                         "while the robot watches is out"};
}

}  // namespace fo::game
