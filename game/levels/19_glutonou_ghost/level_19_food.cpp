/*
 * Gives a food its worth and its visibility, both read from the id and the object's active state.
 */
#include "game/levels/19_glutonou_ghost/level_19_food.hpp"

#include "game/levels/19_glutonou_ghost/food_grab_rules.hpp"

namespace fo::game {

bool Level19_Food::isPenalty() const { return food_id == food::kPenaltyId; }

int Level19_Food::points() const { return isPenalty() ? -food::kPenaltyPoints : food_id; }

void Level19_Food::show(bool on) {
    if (gameObject().activeSelf() != on) gameObject().setActive(on);
}

// Asks the whole hierarchy, so a food switched on under an inactive parent still counts as hidden.
bool Level19_Food::shown() const { return gameObject().activeInHierarchy(); }

void Level19_Food::inspect(Inspector& out) const { out.field("food_id", food_id).field("shown", shown()); }

}  // namespace fo::game
