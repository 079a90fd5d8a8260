// How a canvas laid out for a reference resolution is scaled onto the real viewport. Pure
// maths, kept apart from the component so the table of cases can test it directly.
#pragma once

#include "engine/core/math.hpp"

namespace fo {

struct CanvasScale {
    float factor = 1;  // output pixels per reference unit
    Vec2 size;         // the canvas in reference units (viewport pixels / factor)
};

// `match` 0 scales by the width ratio, 1 by the height ratio; between them the ratios are
// blended in log space, so that halving one side and doubling the other averages to 1.
// A viewport with no area (a minimised window) counts as the reference size itself, so
// nothing downstream divides by zero. The reference must be positive and `match` in 0..1;
// otherwise std::invalid_argument names the bad value.
CanvasScale computeCanvasScale(Vec2 viewportSize, Vec2 referenceResolution, float match);

}  // namespace fo
