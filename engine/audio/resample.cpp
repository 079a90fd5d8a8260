/*
 * Walks the input at a fractional step and fits a cubic through the four samples around each
 * position; one lookup decides what lies beyond the ends, so the interpolation needs no edge
 * cases.
 */
#include "engine/audio/resample.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace fo {

std::vector<float> resampleForPitch(const std::vector<float>& in, float pitch, bool wrap) {
    if (in.empty()) throw std::invalid_argument("resampleForPitch: no input samples");
    if (!std::isfinite(pitch) || pitch <= 0) throw std::invalid_argument("resampleForPitch: pitch must be > 0");

    const auto n = static_cast<long long>(in.size());
    // With 5 samples at pitch 2, llround(2.5) gives 3 outputs and a step of 5/3; the minimum of
    // one covers pitches above 2n.
    const auto outCount = std::max<long long>(1, std::llround(static_cast<double>(n) / pitch));
    // The step is derived from the rounded length so a looped copy covers exactly one period.
    const double step = static_cast<double>(n) / static_cast<double>(outCount);
    auto at = [&](long long i) -> double {
        // The first output reads index -1, and % keeps the sign, so adding n before the second %
        // turns it into n - 1.
        if (wrap) return in[static_cast<std::size_t>(((i % n) + n) % n)];
        return i < 0 || i >= n ? 0.0 : in[static_cast<std::size_t>(i)];
    };

    std::vector<float> out(static_cast<std::size_t>(outCount));
    for (long long k = 0; k < outCount; ++k) {
        const double x = static_cast<double>(k) * step;
        const auto i = static_cast<long long>(std::floor(x));
        const double t = x - static_cast<double>(i);
        const double p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Catmull-Rom: passes through the original samples, smooth between them.
        const double v = p1 + 0.5 * t * (p2 - p0 + t * (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3 + t * (3.0 * (p1 - p2) + p3 - p0)));
        // The cubic can overshoot between loud neighbours, so it is held to full scale.
        out[static_cast<std::size_t>(k)] = static_cast<float>(std::clamp(v, -1.0, 1.0));
    }
    return out;
}

}  // namespace fo
