// Builds sumo push under its root object: the floor in the two sides' tints, the ring with
// its limit lines, the two wrestlers on their bodies, each side's tap button and bout count
// at its own end (blue's turned to read from the top), the computer opponent and the scene
// values (forces, masses, drag, clips). Also the small picture of the mode choice.
#pragma once

#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game {

void buildLevel11(GameObject& root);
SpriteRecipe drawLevel11();

}  // namespace fo::game
