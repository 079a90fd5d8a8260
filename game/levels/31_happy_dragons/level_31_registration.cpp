// Dragon feeding joins the product's level list under its stored name key. The balls roam
// the whole width of the view, so the in-game buttons sit side by side in the bottom right
// corner, on red's nest, where no ball goes.
#include "game/base/level_list.hpp"
#include "game/levels/31_happy_dragons/level_31_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel31() {
    return {.key = "HappyDragons",
            .build = buildLevel31,
            .picture = drawLevel31,
            .traits = {.panel = PanelPlacement::bottomRightCorner()},
            .howToPlay = "Tap your half to bite: your colour's balls +2, the other's -1; first to 50 wins"};
}

}  // namespace fo::game
