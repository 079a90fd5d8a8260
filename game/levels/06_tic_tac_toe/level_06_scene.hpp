// Builds tic-tac-toe under its root object: the background, the board with its nine
// tappable cells and their marks, the eight win lines, the computer opponent and the
// scene values (colours, clips, camera size). Also the small picture of the mode choice.
#pragma once

#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game {

void buildLevel06(GameObject& root);
SpriteRecipe drawLevel06();

}  // namespace fo::game
