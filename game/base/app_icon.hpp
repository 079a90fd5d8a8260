// Faceoff's emblem, the splash screen's mark: a disc split between the red (lower) and the
// blue (upper) side, a spark where they meet. The icon is the emblem at kIconEmblem of the
// dark tile it stands on, drawn by the renderer at every size the package installs
// (app/icon_tool.cpp; data/faceoff.svg is the same picture by hand). Units: the emblem is
// the unit disc, the tile fills [-1, 1] on both axes; y up.
#pragma once

#include "engine/render/sprite.hpp"

namespace fo::game {

inline constexpr float kIconEmblem = 0.74f;

SpriteRecipe emblem();
SpriteRecipe iconTile();

}  // namespace fo::game
