// One end of a tap duel's table: the side's bout count in a disc and its big tap button.
// Blue's end is turned 180 degrees, so it reads from the top and its count sits on its
// players' left. The controller moves each end to the edge the fitted camera shows.
#pragma once

#include <string>

#include "game/kit/tap_duel/tap_button.hpp"
#include "game/kit/tap_duel/tap_duel.hpp"

namespace fo::game {

// The end under `root` ("RedEnd" / "BlueEnd"), its count shown by `figure` and its pad
// labelled `label`; registered with the controller. Returns the pad, without its button.
GameObject& buildDuelSideEnd(GameObject& root, TapDuel& level, TapDuelist& figure, bool red, const char* label);

// The end with the game's own tap button on its pad.
template <class Button>
Button& addDuelSideEnd(GameObject& root, TapDuel& level, TapDuelist& figure, bool red, const char* label) {
    Button& tap = buildDuelSideEnd(root, level, figure, red, label).template addComponent<Button>();
    tap.level = Handle<TapDuel>(&level);
    tap.isRed = red;
    return tap;
}

}  // namespace fo::game
