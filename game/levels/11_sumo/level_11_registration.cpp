// Sumo push joins the product's level list under its stored name key, as a plain game.
#include "game/base/level_list.hpp"
#include "game/levels/11_sumo/level_11_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel11() {
    return {.key = "Sumo",
            .build = buildLevel11,
            .picture = drawLevel11,
            .howToPlay = "Tap your button faster than the other side to push them out of the ring; three bouts win"};
}

}  // namespace fo::game
