// A picture made of several shapes drawn as one renderer: a ship has one renderer, whose
// picture the fight swaps for its dark one and whose opacity the reveal sets, so the shapes
// of its hull, deck and guns travel together. The recipe is in the object's own units and
// is tinted by `color`.
#pragma once

#include <string>

#include "engine/graphics/renderer2d.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game {

class ShipPicture : public Renderer2D {
public:
    SpriteRecipe sprite;

    void draw(Painter& painter) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "ShipPicture"; }
};

}  // namespace fo::game
