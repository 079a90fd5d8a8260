// Bowling joins the product's level list under its stored name key. The lanes run up the
// middle of the screen, so the in-game buttons keep the right edge across the middle.
#include "game/base/level_list.hpp"
#include "game/levels/32_bowling/level_32_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel32() {
    return {.key = "Bowling",
            .build = buildLevel32,
            .picture = drawLevel32,
            .howToPlay = "Swipe towards the pins to bowl, sideways to curve; five balls each, a strike scores 20"};
}

}  // namespace fo::game
