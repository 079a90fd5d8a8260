// The money grab joins the product's level list under its stored name key. Money roams the
// whole table between the two counters, so the in-game buttons sit side by side in the
// bottom right corner, behind red's counter, where no money goes.
#include "game/base/level_list.hpp"
#include "game/levels/13_money_grabber/level_13_scene.hpp"

namespace fo::game {

LevelRegistration registerLevel13() {
    return {.key = "MoneyGrabber",
            .build = buildLevel13,
            .picture = drawLevel13,
            .traits = {.panel = PanelPlacement::bottomRightCorner()},
            .howToPlay = "Touch money and drag it into your safe (keys: steer your hand, hold the button to pull); "
                         "a note pulled two ways tears; 30 wins"};
}

}  // namespace fo::game
