// Pool joins the product's level list under its stored name key. Its table fills the
// width of a 9:16 screen, pockets at the middle of both long sides, so the in-game buttons
// go under the table beside the red score.
#include "game/base/level_list.hpp"
#include "game/levels/10_pool_ball/level_10_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel10() {
    return {.key = "PoolBall",
            .build = buildLevel10,
            .picture = drawLevel10,
            .traits = {.panel = PanelPlacement::bottomRightCorner()},
            .howToPlay = "Drag back from the white ball and let go; pot all your balls, then the black"};
}

}  // namespace fo::game
