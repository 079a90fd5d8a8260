// Values over a particle's life (0 at birth, 1 at death): a colour gradient and a float
// curve, both piecewise linear through their keys and flat beyond the first and last.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"

namespace fo {

struct ColorGradient {
    std::vector<std::pair<float, Color>> keys;  // ascending t in 0..1; empty reads white

    ColorGradient() = default;
    ColorGradient(std::initializer_list<std::pair<float, Color>> k) : keys(k) {}
    Color evaluate(float t) const;
    // Throws std::invalid_argument, naming `what`, on keys outside 0..1 or out of order.
    // Takes a plain string so the every-frame check of a running effect allocates nothing.
    void validate(const char* what) const;
};

struct FloatCurve {
    std::vector<std::pair<float, float>> keys;  // ascending t in 0..1; empty reads 1

    FloatCurve() = default;
    FloatCurve(std::initializer_list<std::pair<float, float>> k) : keys(k) {}
    float evaluate(float t) const;
    void validate(const char* what) const;
};

}  // namespace fo
