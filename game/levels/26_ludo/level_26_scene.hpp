// Builds Ludo under its root object: the background, the cross-shaped board with its
// squares and their shared layouts, both sides' homes, tokens, dice and prompts, the side
// badges with the win counters, the effects, the computer opponent and the scene values
// (colours, clips, camera size, the dice's resting orientations). Also the small picture
// of the mode choice.
#pragma once

#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game {

void buildLevel26(GameObject& root);
SpriteRecipe drawLevel26();

}  // namespace fo::game
