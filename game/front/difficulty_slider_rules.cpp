/*
 * Stateless arithmetic on slider values: the widget steps a released value with easeTowardRest
 * each frame until restIndex recognises it, and places the handle with handleX.
 */
#include "game/front/difficulty_slider_rules.hpp"

#include <algorithm>
#include <cmath>

namespace fo::game::slider {

// Exact comparison is enough because easing returns the rest constants themselves once close:
// 0.485 steps to 0.495, passes 0.49 and becomes 0.5.
std::optional<int> restIndex(float value) {
    for (int i = 0; i < 3; ++i)
        if (value == kRestValues[i]) return i;
    return std::nullopt;
}

float easeTowardRest(float value) {
    if (std::isnan(value)) return kRestValues[1];
    float v = std::clamp(value, 0.0f, 1.0f);
    if (restIndex(v)) return v;
    if (v < 0.25f) {
        v -= kStep;
        return v <= kStep * 0.5f ? 0.0f : v;
    }
    if (v < 0.5f) {
        v += kStep;
        return v > 0.49f ? 0.5f : v;
    }
    if (v < 0.75f) {
        v -= kStep;
        return v < 0.51f ? 0.5f : v;
    }
    v += kStep;
    return v >= 1.0f - kStep * 0.5f ? 1.0f : v;
}

float handleX(float value) {
    if (std::isnan(value)) return 0;
    if (value < 0) return -kTrackWidth / 2;
    return std::min(value, 1.0f) * kTrackWidth - kTrackWidth / 2;
}

}  // namespace fo::game::slider
