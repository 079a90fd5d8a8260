// Pool joins the product's level list under its stored name key, as a plain game.
#include "game/base/level_list.hpp"
#include "game/levels/10_pool_ball/level_10_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel10() {
    return {.key = "PoolBall",
            .build = buildLevel10,
            .picture = drawLevel10,
            .howToPlay = "Drag back from the white ball and let go; pot all your balls, then the black"};
}

}  // namespace fo::game
