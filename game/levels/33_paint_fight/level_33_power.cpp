/*
 * Holds a power-up's two flags, grown in and picked, and switches its collider to match: GrownIn
 * opens it to rollers, and the one successful TakePick closes it again.
 */
#include "game/levels/33_paint_fight/level_33_power.hpp"

namespace fo::game {

bool Level_33_Power::TakePick() {
    // Refusing before the growth is over also keeps a half-grown power-up from being taken.
    if (!grownIn_ || picked_) return false;
    picked_ = true;
    if (Collider2D* c = _collider.get()) c->setEnabled(false);
    return true;
}

void Level_33_Power::GrownIn() {
    grownIn_ = true;
    if (Collider2D* c = _collider.get()) c->setEnabled(true);
}

void Level_33_Power::inspect(Inspector& out) const {
    out.field("powerType", powerTypeName(powerType)).field("onFloor", onFloor()).field("picked", picked_);
}

const char* powerTypeName(Level_33_PowerType t) {
    switch (t) {
        case Level_33_PowerType::Size: return "Size";
        case Level_33_PowerType::Speed: return "Speed";
        case Level_33_PowerType::Splash: return "Splash";
    }
    return "?";
}

}  // namespace fo::game
