// Which moments of a timeline one frame stepped over. Animation events and particle bursts
// both sit at fixed moments of a clip; a frame that jumps past one must still fire it, once
// per pass of the clip, in order.
#pragma once

#include <cmath>
#include <cstddef>
#include <span>

namespace fo {

// A frame runs from `from` to `to`, seconds since the timeline started, never wrapped. The
// window is half-open, (from, to], so a moment on a frame boundary belongs to exactly one
// frame; a timeline that has just started passes a negative `from` so its moment 0 counts.
// `moments` are times within [0, length]; within a pass they fire in the order given, so
// sorted moments fire in time order. A looping timeline is crossed once per pass.
// `fn(index)` returns false to stop early (a callback changed what is playing).
// Returns false when stopped early.
template <class Fn>
bool forEachCrossedMoment(std::span<const float> moments, double from, double to, double length, bool loop,
                          Fn&& fn) {
    if (moments.empty() || !(to > from)) return true;
    if (!loop) {
        for (std::size_t i = 0; i < moments.size(); ++i)
            if (from < moments[i] && moments[i] <= to && !fn(i)) return false;
        return true;
    }
    if (!(length > 0)) return true;
    // A frame covers at most a quarter second, so even a very short loop has few passes; the
    // cap only guards against a caller passing a huge window.
    constexpr double kMaxPasses = 4096;
    double first = from < 0 ? 0 : std::floor(from / length);
    double last = std::floor(to / length);
    if (last - first > kMaxPasses) first = last - kMaxPasses;
    for (double pass = first; pass <= last; ++pass) {
        double base = pass * length;
        for (std::size_t i = 0; i < moments.size(); ++i) {
            double at = base + moments[i];
            if (from < at && at <= to && !fn(i)) return false;
        }
    }
    return true;
}

}  // namespace fo
