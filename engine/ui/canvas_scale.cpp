/*
 * Blends the width and height ratios into one factor, then divides the viewport by it to get the
 * canvas size.
 */
#include "engine/ui/canvas_scale.hpp"

#include <stdexcept>
#include <string>

namespace fo {

CanvasScale computeCanvasScale(Vec2 viewport, Vec2 reference, float match) {
    if (!(reference.x > 0) || !(reference.y > 0))
        throw std::invalid_argument("canvas reference resolution must be positive, got " + std::to_string(reference.x) +
                                    " x " + std::to_string(reference.y));
    if (!(match >= 0 && match <= 1))
        throw std::invalid_argument("canvas matchWidthOrHeight must be within 0..1, got " + std::to_string(match));
    // A zero side would give a log2 of minus infinity.
    if (!(viewport.x > 0) || !(viewport.y > 0)) return {1.0f, reference};
    const float logW = std::log2(viewport.x / reference.x);
    const float logH = std::log2(viewport.y / reference.y);
    // Ratios 2 and 0.5 at match 0.5 have logs 1 and -1, giving factor 1; a plain average would
    // give 1.25.
    const float factor = std::exp2(mathf::lerp(logW, logH, match));
    return {factor, viewport / factor};
}

}  // namespace fo
