// The jetpack runner joins the product's level list under its stored name key. The lanes
// meet at the middle line, where the clock sits in the middle of the screen; the in-game
// buttons take the right end of that line, clear of the riders and of everything that
// comes through the lanes, which keeps to its rows below each ceiling.
#include "game/base/level_list.hpp"
#include "game/levels/21_space_kill/level_21_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel21() {
    return {.key = "SpaceKill",
            .build = buildLevel21,
            .picture = drawLevel21,
            .traits = {.panel = PanelPlacement::rightEdgeMiddle()},
            .howToPlay = "Hold your half to fly: coins +1, each hit -5; most coins after 45 s wins"};
}

}  // namespace fo::game
