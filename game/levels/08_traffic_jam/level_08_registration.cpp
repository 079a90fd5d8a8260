// The car clash joins the product's level list under its stored name key. The road fills
// the screen's width and each side's joystick takes its own half above the water strip at
// its end, so the in-game buttons go in red's bottom right corner, over the water.
#include "game/base/level_list.hpp"
#include "game/levels/08_traffic_jam/level_08_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel08() {
    return {.key = "TrafficJam",
            .build = buildLevel08,
            .picture = drawLevel08,
            .traits = {.panel = PanelPlacement::bottomRightCorner()},
            .howToPlay = "Steer with your joystick, dodge the traffic, keep out of the water and ram the other car"};
}

}  // namespace fo::game
