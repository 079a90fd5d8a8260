// The pictures on the in-game panel's buttons. They are drawn, not lettered: a letter X
// reads as a tic-tac-toe mark and a letter means nothing to a player who cannot read it.
#pragma once

#include "engine/render/sprite.hpp"

namespace fo::game {

// An open door with an arrow leaving through it: leave the game.
SpriteRecipe exitIcon(Color ink, Color face);
// An arrow running round a circle back to its start: play the match again.
SpriteRecipe restartIcon(Color ink);

}  // namespace fo::game
