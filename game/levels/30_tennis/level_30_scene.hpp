// Jump tennis's scene: the court seen from the side (its x up the rolled screen, the floor
// along the right edge, the ceiling along the left), the two players with their rackets and
// faces, the ball with its trails, shadow and lookout, the serve spots, each side's jump
// button and score, and the computer.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game {

void buildLevel30(GameObject& root);
SpriteRecipe drawLevel30();

}  // namespace fo::game
