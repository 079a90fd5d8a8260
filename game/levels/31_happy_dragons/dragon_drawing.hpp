// How a dragon looks, drawn from flat shapes in its own units: the head at the origin, the
// snout and mouth toward +y, the neck and wings behind it. Red's dragon wears gold horns,
// blue's white frills, so the two differ by more than colour. The idle face smiles with its
// mouth shut; the biting face squints with its jaws wide open.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game::dragons {

// Where the mouth is, in the dragon's units: what a bite reaches from and balls fly into.
inline constexpr Vec2 kMouth{0, 0.62f};
// The head's round, for the collider the balls bounce off.
inline constexpr float kHeadRadius = 0.56f;

// Drawing orders, back to front: the dragon sits over its nest and the balls.
enum DragonOrder { kWings = 22, kNeck = 23, kHead = 24, kFace = 26, kFeatures = 27 };

void drawDragonBody(GameObject& g, bool red);
void drawIdleFace(GameObject& g, bool red);
void drawBitingFace(GameObject& g, bool red);

// The head alone for the list's picture: centre, size (1 = the head's radius) and
// direction of the snout (1 up, -1 down).
void addDragonHeadToPicture(SpriteRecipe& r, Vec2 at, float size, float facing, bool red, bool biting);

}  // namespace fo::game::dragons
