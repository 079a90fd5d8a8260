#include "game/base/canvas_match.hpp"

#include <cmath>

#include "engine/core/math.hpp"
#include "game/base/camera_fit.hpp"

namespace fo::game {

float canvasMatchWeight(float width, float height) {
    double r = (width > 0 && height > 0) ? double(width) / double(height) : double(kTargetAspect);
    // nearbyint rounds ties to even under the default rounding mode: 0.5625 -> 0.562.
    r = std::nearbyint(r * 1000.0) / 1000.0;
    return static_cast<float>((r - 0.439) / 0.311);
}

float clampedCanvasMatchWeight(float width, float height) { return mathf::clamp01(canvasMatchWeight(width, height)); }

}  // namespace fo::game
