// The sword duel joins the product's level list under its stored name key. Its swords
// wait in the middle of each edge and fly anywhere across the table, so the restart and
// exit stay at the right edge's middle, where nothing waits.
#include "game/base/level_list.hpp"
#include "game/levels/15_sword_throw/level_15_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel15() {
    return {.key = "SwordThrow",
            .build = buildLevel15,
            .picture = drawLevel15,
            .howToPlay = "Grab your sword, swipe and let go: through the far strip scores, swords that meet break "
                         "(keys: aim left/right, hold the button, let go); 10 win"};
}

}  // namespace fo::game
