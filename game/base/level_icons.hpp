// A stand-in drawing for each mini-game still to be built, so the level list and the
// mode-choice panel tell the games apart at a glance; a built game brings its own picture
// from its folder, and its stand-in goes. Sprite units run -1..1 with y up.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/sprite.hpp"

namespace fo::game {

// The -1..1 square with rounded corners that every drawing sits on, as one polygon: drawn
// as small as a list row's picture, a rounded rectangle's bands left a light seam across it.
SpritePolygon roundedTile(Color color, float radius = 0.32f);

// The stand-in for a level name key ("SeaBattle"); none for a built game's key or a key
// the product does not have.
std::optional<SpriteRecipe> levelIcon(std::string_view key);

}  // namespace fo::game
