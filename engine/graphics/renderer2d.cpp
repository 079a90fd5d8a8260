/*
 * Turns the fields of each renderer into painter calls in the object's own units, so nothing here
 * places anything on screen. Every draw reads the fields afresh, and a changed shape, text or
 * sprite shows the next time it is drawn.
 */
#include "engine/graphics/renderer2d.hpp"

namespace fo {

void ShapeRenderer::draw(Painter& p) {
    Rect box{offset.x - size.x * 0.5f, offset.y - size.y * 0.5f, size.x, size.y};
    // Both a visible colour and a width are needed. Only Rect, RoundedRect and Circle look at
    // this.
    bool outline = outlineColor.a > 0 && outlineWidth > 0;
    switch (shape) {
        case Shape::Rect:
            p.fillRect(box, color);
            if (outline) p.strokeRoundedRect(box, 0, outlineWidth, outlineColor);
            break;
        case Shape::RoundedRect:
            p.fillRoundedRect(box, radius, color);
            if (outline) p.strokeRoundedRect(box, radius, outlineWidth, outlineColor);
            break;
        case Shape::Circle:
            p.fillCircle(offset, radius, color);
            // The outline straddles the edge: radius 1 with outlineWidth 0.2 gives a ring from 0.9
            // to 1.1.
            if (outline) p.ring(offset, radius - outlineWidth * 0.5f, radius + outlineWidth * 0.5f, outlineColor);
            break;
        case Shape::Ring: p.ring(offset, innerRadius, radius, color); break;
        case Shape::Arc: p.arc(offset, innerRadius, radius, startDeg, sweepDeg, color); break;
        case Shape::Polygon:
            // Fewer than three points enclose no area, so nothing is drawn.
            if (points.size() >= 3) p.fillPolygon(points, color);
            break;
        case Shape::Polyline:
            if (points.size() >= 2) p.strokePolyline(points, width, closed, color, LineCap::Round);
            break;
        case Shape::Line:
            if (points.size() >= 2) p.line(points[0], points[1], width, color);
            break;
    }
}

void TextRenderer::draw(Painter& p) {
    if (!text.empty()) p.text(text, fontSize, color, align, offset, bold);
}

void RecipeRenderer::draw(Painter& painter) {
    if (color.a <= 0) return;
    drawSprite(painter, sprite, Affine2{}, color);
}

void RecipeRenderer::inspect(Inspector& out) const {
    out.field("alpha", color.a).field("shapes", int(sprite.shapes.size()));
}

}  // namespace fo
