// Faceoff's own picture: the window's icon, and the desktop's at every size the package
// installs (drawn by the renderer at build time, see app/icon_tool.cpp). Two paddles face
// each other across a table, red at the bottom and blue at the top, the puck between them.
// Units: the picture fills [-1, 1] on both axes, y up.
#pragma once

#include "engine/render/sprite.hpp"

namespace fo::game {

SpriteRecipe appIcon();

}  // namespace fo::game
