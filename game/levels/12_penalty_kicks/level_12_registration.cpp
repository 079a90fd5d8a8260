// The penalty shoot-out joins the product's level list under its stored name key. The
// pitch leaves the screen's right edge free across the middle, between the spot and the
// penalty area, where the in-game buttons go.
#include "game/base/level_list.hpp"
#include "game/levels/12_penalty_kicks/level_12_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel12() {
    return {.key = "PenaltyKicks",
            .build = buildLevel12,
            .picture = drawLevel12,
            .howToPlay = "Swipe from the ball to shoot; as keeper, swipe left or right to dive; three goals win"};
}

}  // namespace fo::game
