// Builds four-in-a-row under its root object: the background, the upright board with its
// slots, walls and column separators, the seven column triggers and their highlights, the
// touch area, the balls of both sides (made one at a time by the controller), the computer
// opponent and the scene values. Also the small picture of the mode choice.
#pragma once

#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game {

void buildLevel07(GameObject& root);
SpriteRecipe drawLevel07();

}  // namespace fo::game
