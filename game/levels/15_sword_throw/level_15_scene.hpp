// The sword duel's scene: the two halves, each side's target strip and sword templates,
// the removal ring beyond the edges, the counts, the sparks, the computer with its lanes
// and far line, and the keys.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game {

void buildLevel15(GameObject& root);
SpriteRecipe drawLevel15();

}  // namespace fo::game
