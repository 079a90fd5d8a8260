// Builds the hand slap under its root object: the table, the two hands with their
// colliders, position objects, turn markers and star effects, the score corners, the
// computer opponent (inactive until a match against it) and the scene values. Also the
// small picture of the mode choice.
#pragma once

#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game {

// Which controllers the hands get: touch (a touch on the hand acts at once) or press and
// drag (a finger down on the hand acts when it drags).
enum class SlapControls { Touch, PressAndDrag };

void buildLevel09With(GameObject& root, SlapControls controls);
// The product's hand slap: touch controls.
inline void buildLevel09(GameObject& root) { buildLevel09With(root, SlapControls::Touch); }
SpriteRecipe drawLevel09();

}  // namespace fo::game
