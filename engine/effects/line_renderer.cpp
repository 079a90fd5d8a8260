#include "engine/effects/line_renderer.hpp"

#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.hpp"

namespace fo {

void LineRenderer::draw(Painter& painter) {
    if (!std::isfinite(startWidth) || !std::isfinite(endWidth) || startWidth < 0 || endWidth < 0) {
        throw std::invalid_argument("LineRenderer on '" + gameObject().path() + "': widths " +
                                    std::to_string(startWidth) + " and " + std::to_string(endWidth) +
                                    " must be zero or more");
    }
    if (points.size() < 2) return;
    const Affine2 saved = painter.transform();
    if (useWorldSpace) painter.setTransform(saved * transform().worldMatrix().toAffine2().inverse());

    if (startWidth == endWidth && startColor == endColor) {
        // One width, one colour: the painter's stroker joins corners cleanly and never
        // overlaps itself, which matters for translucent lines.
        if (startWidth > 0) painter.strokePolyline(points, startWidth, loop, startColor * color);
    } else {
        // Width and colour follow the distance along the line, so uneven spacing of the
        // points does not bunch the gradient.
        double total = 0;
        for (size_t i = 1; i < points.size(); ++i) total += Vec2::distance(points[i - 1], points[i]);
        if (loop) total += Vec2::distance(points.back(), points.front());
        widths_.clear();
        colors_.clear();
        double along = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            if (i > 0) along += Vec2::distance(points[i - 1], points[i]);
            float t = total > 0 ? float(along / total) : 0;
            widths_.push_back(mathf::lerp(startWidth, endWidth, t));
            colors_.push_back(Color::lerp(startColor, endColor, t) * color);
        }
        ribbon_.build(points, widths_, colors_, loop);
        if (!ribbon_.empty()) painter.fillTriangles(ribbon_.vertices(), ribbon_.colors());
    }
    painter.setTransform(saved);
}

}  // namespace fo
