// Builds the bomber arena under its root object: floor, walls and bricks on the tile map,
// the path graph, the two bombers with their joysticks, bomb buttons and keys, the slime
// spawner, the computer bomber and the scene values. Also the mode choice's small picture.
#pragma once

#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game {

// Each side's controls at its own end of the canvas: the stick's area from the corner
// along the edge, the bomb button in the other corner. Between them, beside the bomb
// button where the canvas is narrowest, stand the in-game buttons.
inline constexpr float kStickAreaWidth = 600, kStickAreaHeight = 300;
inline constexpr float kBombButtonSize = 240, kBombButtonIn = 190;
inline constexpr float kPanelColumnIn = kBombButtonIn + kBombButtonSize / 2 + 70;

void buildLevel16(GameObject& root);
SpriteRecipe drawLevel16();

}  // namespace fo::game
