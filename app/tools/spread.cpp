/*
 * Sorts its own copy of the samples once, then picks each percentile by rank.
 */
#include "app/tools/spread.hpp"

#include <algorithm>
#include <cmath>

namespace fo::tools {

namespace {

// sorted must be ascending and not empty. With 10 values, a share of 0.99 gives ceil(9.9) = 10,
// the last.
double rank(const std::vector<double>& sorted, double share) {
    size_t n = sorted.size();
    size_t r = static_cast<size_t>(std::ceil(share * static_cast<double>(n)));
    return sorted[std::clamp<size_t>(r, 1, n) - 1];
}

}  // namespace

Spread spreadOf(std::vector<double> samples) {
    Spread s;
    s.count = samples.size();
    if (samples.empty()) return s;
    std::sort(samples.begin(), samples.end());
    s.p50 = rank(samples, 0.50);
    s.p99 = rank(samples, 0.99);
    s.max = samples.back();
    return s;
}

}  // namespace fo::tools
