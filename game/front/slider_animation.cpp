/*
 * Turns one progress value into colours and caption weights. setFloat brings the value into 0..1
 * and calls apply, which recomputes the look from that value alone, so dragging back and forth
 * leaves no trace.
 */
#include "game/front/slider_animation.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace fo::game {

namespace {

// Outside the keyed range the nearest end colour holds; a track without keys gives white.
Color sample(const std::vector<std::pair<float, Color>>& keys, float t) {
    if (keys.empty()) return Colors::white;
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        const auto& [t1, c1] = keys[i];
        const auto& [t0, c0] = keys[i - 1];
        if (t <= t1) {
            // Between keys at 0.5 and 1, progress 0.75 gives k = 0.25 / 0.5 = 0.5, an even mix.
            float k = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
            return Color::lerp(c0, c1, k);
        }
    }
    return keys.back().second;
}

}  // namespace

void SliderAnimation::setFloat(std::string_view name, float value) {
    if (name != "Progress")
        throw std::invalid_argument("SliderAnimation: no parameter '" + std::string(name) + "' (only 'Progress')");
    // NaN is tested first because clamp would let it through.
    progress_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    apply();
}

void SliderAnimation::apply() {
    for (const ColorTrack& t : tracks)
        if (Graphic* g = t.target.get()) g->color = sample(t.keys, progress_);
    for (const Caption& c : captions) {
        Label* l = c.label.get();
        if (!l) continue;
        // Fully lit at its rest position, dark again half-way to the next one.
        float lit = std::clamp(1.0f - std::fabs(progress_ - c.at) / 0.25f, 0.0f, 1.0f);
        // For a caption at 0.5, progress 0.6 gives 1 - 0.1 / 0.25 = 0.6, so it is bold too.
        l->color = Color::lerp(captionOff, captionOn, lit);
        l->bold = lit > 0.5f;
    }
}

}  // namespace fo::game
