// Builds the bomber arena under its root object: floor, walls and bricks on the tile map,
// the path graph, the two bombers with their joysticks, bomb buttons and keys, the slime
// spawner, the computer bomber and the scene values. Also the mode choice's small picture.
#pragma once

#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game {

void buildLevel16(GameObject& root);
SpriteRecipe drawLevel16();

}  // namespace fo::game
