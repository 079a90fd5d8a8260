#include "engine/audio/master_bus.hpp"

#include <algorithm>
#include <cmath>

namespace fo::master {

float limit(float sum) {
    const float level = std::fabs(sum);
    if (level <= kKnee) return sum;
    constexpr float room = kCeiling - kKnee;
    // Unit slope at the knee, so there is no kink for the ear to catch.
    const float bent = kKnee + room * std::tanh((level - kKnee) / room);
    return std::copysign(std::min(bent, kCeiling), sum);
}

std::int16_t outputSample(float sum) {
    // The device cannot carry more than kLargestSum; modelling that keeps the headless
    // render honest about the rare pile-up beyond it.
    const float carried = std::clamp(sum, -kLargestSum, kLargestSum);
    return static_cast<std::int16_t>(std::lround(limit(carried) * 32767.0f));
}

void processInt16(std::int16_t* samples, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) samples[i] = outputSample(samples[i] / (32768.0f * kHeadroom));
}

}  // namespace fo::master
