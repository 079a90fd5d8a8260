/*
 * Draws the recipe's shapes under one tint, or nothing when alpha is zero or less, and reports
 * alpha and shape count.
 */
#include "game/levels/01_sea_battle/ship_picture.hpp"

namespace fo::game {

void ShipPicture::draw(Painter& painter) {
    if (color.a <= 0) return;
    drawSprite(painter, sprite, Affine2{}, color);
}

void ShipPicture::inspect(Inspector& out) const {
    out.field("alpha", color.a).field("shapes", int(sprite.shapes.size()));
}

}  // namespace fo::game
