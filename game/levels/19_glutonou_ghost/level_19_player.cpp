/*
 * Turns a touch or the side's button into a request for the hand to reach; both end in the same
 * checks of gate, match and side.
 */
#include "game/levels/19_glutonou_ghost/level_19_player.hpp"

#include "game/levels/19_glutonou_ghost/food_hand.hpp"
#include "game/levels/19_glutonou_ghost/level_19.hpp"

namespace fo::game {

void Level_19_Player::onPress(const PointerEventData&) {
    if (isActiveAndEnabled()) reach();
}

void Level_19_Player::update() {
    // Set before the read, so a changed isRed counts in the same frame.
    keys_.setRed(isRed);
    if (keys_.pressed(runtime(), SideControl::Button)) reach();
}

void Level_19_Player::reach() {
    Level19* g = _script.get();
    FoodHand* h = hand.get();
    if (!g || !h || !g->takesInput()) return;
    // The blue hand is the computer's in a match against it.
    if (!isRed && g->PlayerVSAI) return;
    if (h->PickFoodItem()) ++reaches;
}

void Level_19_Player::inspect(Inspector& out) const {
    out.field("isRed", isRed).field("reaches", reaches).field("enabled", enabled());
}

}  // namespace fo::game
