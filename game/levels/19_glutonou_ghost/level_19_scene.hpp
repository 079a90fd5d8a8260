// The food grab's scene: the table strip across the middle with the foods stacked on its
// plate, a hand and a spatula at each side (blue's turned to reach down from the top), the
// score corners at each side's own edge, and the computer opponent, inactive until a match
// against it.
#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game {

// The foods a scene puts on the table, by id; the product's five unless a test asks for
// fewer (or none).
struct FoodGrabScene {
    std::vector<int> foodIds{1, 2, 3, 4, 5};
    // A second touch controller on each hand, as a scene wired twice would have.
    bool twoControllersPerHand = false;
};

void buildLevel19With(GameObject& root, const FoodGrabScene& scene);
void buildLevel19(GameObject& root);
SpriteRecipe drawLevel19();

}  // namespace fo::game
