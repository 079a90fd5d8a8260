// Builds pull the rope under its root object: the field in the two sides' tints with the
// mud pit between the limit lines, the two pullers on their bodies joined by the rope, each
// side's tap button and bout count at its own end (blue's turned to read from the top), the
// computer opponent and the scene values (forces, masses, drag, clips). Also the small
// picture of the mode choice.
#pragma once

#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game {

void buildLevel05(GameObject& root);
SpriteRecipe drawLevel05();

}  // namespace fo::game
