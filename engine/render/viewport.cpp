#include "engine/render/viewport.hpp"

namespace fo {

Rect letterboxViewport(PixelSize output) {
    const long long w = output.w > 0 ? output.w : 0;
    const long long h = output.h > 0 ? output.h : 0;
    // Compare aspect ratios by cross-multiplying: no division, so empty sizes are harmless.
    if (w * 16 <= h * 9) return Rect{0, 0, float(w), float(h)};
    const long long columnW = (h * 9 + 8) / 16;  // rounded to the nearest pixel
    const long long left = (w - columnW) / 2;    // whole pixels keep the bars crisp
    return Rect{float(left), 0, float(columnW), float(h)};
}

}  // namespace fo
