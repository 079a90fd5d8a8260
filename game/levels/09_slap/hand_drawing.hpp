// The hand, drawn from shapes: a sleeve in the side's colour coming from the player's own
// edge, a white cuff, the palm, four fingers with nails and the thumb, all in one outline
// so it reads as a hand from either end of the table. Local units, fingers towards +y and
// the thumb on the +x side; the collider shapes are in the same units.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game {

struct HandPart {
    Vec2 centre;
    Vec2 size;
    float radius;
    float turnDegrees;
    enum Kind { Sleeve, Cuff, Skin, Nail } kind;
};

// The parts, back to front.
const std::vector<HandPart>& handParts();

struct HandColours {
    Color sleeve;
};

// Builds the drawing under `sprite`, every part a child with its own renderer.
void buildHandDrawing(GameObject& sprite, const HandColours& colours);

// The same hand for a picture: placed by `at` (hand units to picture units).
void addHandToPicture(SpriteRecipe& picture, const Affine2& at, const HandColours& colours);

}  // namespace fo::game
