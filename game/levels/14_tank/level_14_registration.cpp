// The tank duel joins the product's level list under its stored name key. Each side's two
// sticks take the corners of its own end, so the in-game buttons stay at the right edge's
// middle, beside the centre barrier.
#include "game/base/level_list.hpp"
#include "game/levels/14_tank/level_14_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel14() {
    return {.key = "Tank",
            .build = buildLevel14,
            .picture = drawLevel14,
            .howToPlay = "Drive with one stick, aim and fire with the other (keys: button fires, second button aims); "
                         "10 hits win"};
}

}  // namespace fo::game
