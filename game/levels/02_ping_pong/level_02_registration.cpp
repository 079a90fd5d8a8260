// Table tennis joins the product's level list under its stored name key. The bats keep
// clear of the net, so the in-game buttons sit at the right end of it.
#include "game/base/level_list.hpp"
#include "game/levels/02_ping_pong/level_02_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel02() {
    return {.key = "PingPong",
            .build = buildLevel02,
            .picture = drawLevel02,
            .traits = {.panel = PanelPlacement::rightEdgeMiddle()},
            .howToPlay = "Drag your bat in your half to hit the ball past the far end; first to 7 points wins"};
}

}  // namespace fo::game
