/*
 * Each frame starts any waiting advance, then, while input is open, passes new touches on the hand
 * and the side's button to Act, which chooses slap or dodge.
 */
#include "game/levels/09_slap/level_09_player.hpp"

#include "engine/core/runtime.hpp"

namespace fo::game {

void Level_09_Player::update() {
    CheckPlayer();
    InputSystem* input = runtime().findSystem<InputSystem>();
    SlapHand* h = hand.get();
    const bool keyPress = sideKeys().pressed(runtime(), SideControl::Button);
    if (!input || !h) return;
    presses_.forEachNewPress(*input, takesInput(), [&](const PointerState& p) {
        if (h->covers(input->screenToWorld(p.pressPosition))) Act();
    });
    if (keyPress && takesInput()) Act();
}

}  // namespace fo::game
