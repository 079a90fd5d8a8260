#include "game/levels/31_happy_dragons/level_31_bite_button.hpp"

#include "game/levels/31_happy_dragons/level_31_dragon.hpp"

namespace fo::game {

void Level_31_BiteButton::update() {
    keys_.setRed(isRed);
    if (keys_.pressed(runtime(), SideControl::Button)) press();
}

void Level_31_BiteButton::onDisable() {
    // A key held while the button was hidden must be pressed again once it shows.
    keys_.forget();
}

void Level_31_BiteButton::press() {
    ++presses;
    if (Level_31_Dragon* d = dragon.get()) d->JumpAndAttack();
}

void Level_31_BiteButton::inspect(Inspector& out) const { out.field("isRed", isRed).field("presses", presses); }

}  // namespace fo::game
