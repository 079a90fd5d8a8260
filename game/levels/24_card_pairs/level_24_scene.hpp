// Builds card pairs under its root object: the two halves of the table, each side's grid
// of eight cards (blue's turned to read from the top), the preview bar across the middle,
// the score at each end, the pair lines, the key cursors, the computer and the scene
// values (clips, camera size). Also the small picture of the mode choice.
#pragma once

#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game {

void buildLevel24(GameObject& root);
SpriteRecipe drawLevel24();

}  // namespace fo::game
