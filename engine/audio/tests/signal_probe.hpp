// Measurements the audio tests make on rendered samples.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace fo::probe {

// Sign changes in [begin, end): twice the frequency times the duration for a clean tone.
inline int zeroCrossings(const std::vector<float>& s, std::size_t begin, std::size_t end) {
    int n = 0;
    for (std::size_t i = begin + 1; i < end && i < s.size(); ++i) {
        if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
    }
    return n;
}

inline int zeroCrossings(const std::vector<float>& s) { return zeroCrossings(s, 0, s.size()); }

inline float peak(const std::vector<float>& s, std::size_t begin = 0, std::size_t end = static_cast<std::size_t>(-1)) {
    float p = 0;
    for (std::size_t i = begin; i < end && i < s.size(); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

inline double mean(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += v;
    return s.empty() ? 0 : sum / static_cast<double>(s.size());
}

inline double rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

// Largest jump between neighbouring samples: a click shows up as an outlier here.
inline float largestStep(const std::vector<float>& s) {
    float m = 0;
    for (std::size_t i = 1; i < s.size(); ++i) m = std::max(m, std::fabs(s[i] - s[i - 1]));
    return m;
}

inline bool allFinite(const std::vector<float>& s) {
    return std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); });
}

}  // namespace fo::probe
