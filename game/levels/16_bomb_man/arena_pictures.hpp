// The pictures of the arena's pieces, drawn from flat shapes in tile units (a tile is 1 x 1
// centred on the origin). Bombers and slimes face +y at rest; their objects are turned to
// face where they walk.
#pragma once

#include "engine/render/sprite.hpp"

namespace fo::game::bomber {

// A round helmeted bomber seen from above in the side's colour, with a white visor and
// eyes at the front and a pompom at the back.
SpriteRecipe bomberFigure(Color side, Color deep);
// A brick block with mortar lines.
SpriteRecipe brickPicture();
// Four chips of brick, thrown out when a brick breaks.
SpriteRecipe brickChip();
// A black bomb with a shine and a fuse; the spark is a separate piece so it can flicker.
SpriteRecipe bombPicture();
SpriteRecipe fuseSpark();
// A green slime with its eyes toward +x (slimes face their walking angle from +x); its rim
// is the colour of the bomber it hunts.
SpriteRecipe slimePicture(Color rim);
SpriteRecipe deadSlimePicture();
// The small picture of the mode choice.
SpriteRecipe arenaPicture();

}  // namespace fo::game::bomber
