#include "game/levels/30_tennis/level_30_jump_button.hpp"

#include "game/levels/30_tennis/level_30_player.hpp"

namespace fo::game {

void Level_30_JumpButton::update() {
    keys_.setRed(isRed);
    if (keys_.pressed(runtime(), SideControl::Button)) press();
}

void Level_30_JumpButton::onDisable() {
    // A key held while the button was hidden must be pressed again once it shows.
    keys_.forget();
}

void Level_30_JumpButton::press() {
    ++presses;
    if (Level_30_Player* p = player.get()) p->Jump(false);
}

void Level_30_JumpButton::inspect(Inspector& out) const { out.field("isRed", isRed).field("presses", presses); }

}  // namespace fo::game
