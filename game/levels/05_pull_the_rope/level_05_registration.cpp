// Pull the rope joins the product's level list under its stored name key, as a plain game.
#include "game/base/level_list.hpp"
#include "game/levels/05_pull_the_rope/level_05_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel05() {
    return {.key = "PullTheRope",
            .build = buildLevel05,
            .picture = drawLevel05,
            .howToPlay = "Tap your button faster than the other side to drag them into the mud; three bouts win"};
}

}  // namespace fo::game
