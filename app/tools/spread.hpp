// Percentiles of a set of timings: the middle, the slow tail and the worst.
#pragma once

#include <cstddef>
#include <vector>

namespace fo::tools {

struct Spread {
    size_t count = 0;
    double p50 = 0, p99 = 0, max = 0;
};

// Nearest-rank percentiles (the value at or below which that share of samples lies). All
// zero for no samples.
Spread spreadOf(std::vector<double> samples);

}  // namespace fo::tools
