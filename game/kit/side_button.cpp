/*
 * Checks the side's key each frame and sends it through the same press() a finger uses.
 */
#include "game/kit/side_button.hpp"

namespace fo::game {

void SideButton::update() {
    keys_.setRed(isRed);
    if (keys_.pressed(runtime(), SideControl::Button)) press();
}

void SideButton::press() {
    ++presses;
    if (onPress) onPress();
}

}  // namespace fo::game
