// Planet defence joins the product's level list under its stored name key. The corners
// hold the turn buttons and the ends the counts, so the in-game buttons sit at the right
// edge across the middle, beside the arms' orbit.
#include "game/base/level_list.hpp"
#include "game/levels/22_deffend_the_earth/level_22_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel22() {
    return {.key = "DeffendTheEarth",
            .build = buildLevel22,
            .picture = drawLevel22,
            .traits = {.panel = PanelPlacement::rightEdgeMiddle()},
            .howToPlay = "Turn your shield arm round the planet with your two buttons; block missiles to score"};
}

}  // namespace fo::game
