/*
 * Validates a haptic request, records it with the current game time and then passes it to the
 * device hook.
 */
#include "engine/platform/haptics.hpp"

#include <algorithm>
#include <cmath>

namespace fo {

bool Haptics::play(std::string_view pattern, float seconds, float intensity) {
    if (pattern.empty()) {
        log("haptics: refused a pattern with no name");
        return false;
    }
    std::string name(pattern);
    // NaN would slip past the comparison with zero, so finiteness is tested too.
    if (!std::isfinite(seconds) || seconds <= 0) {
        log("haptics: refused \"" + name + "\": duration " + std::to_string(seconds) +
            " s is not a positive number of seconds");
        return false;
    }
    if (std::isnan(intensity)) {
        log("haptics: refused \"" + name + "\": intensity is NaN");
        return false;
    }
    // Infinite intensities are accepted and end up at 0 or 1.
    intensity = std::clamp(intensity, 0.0f, 1.0f);
    played_.push_back({time_, std::move(name), seconds, intensity});
    // Drops the oldest entry once a 257th is added.
    if (played_.size() > kHistoryLimit) played_.pop_front();
    rumble(seconds, intensity);
    return true;
}

}  // namespace fo
