// The hurdle runner joins the product's level list under its stored name key. The in-game
// buttons keep to the middle of the right edge, in the gap between the two lanes, where no
// hurdle passes.
#include "game/base/level_list.hpp"
#include "game/levels/25_runner/level_25_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel25() {
    return {.key = "Runner",
            .build = buildLevel25,
            .picture = drawLevel25,
            .howToPlay = "Tap your half to flip between floor and ceiling: coins +1, obstacles -5; most coins in 45 s wins"};
}

}  // namespace fo::game
