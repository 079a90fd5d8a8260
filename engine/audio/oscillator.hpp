// Sample-level building blocks shared by the renderer: band-limited waveforms, a
// repeatable noise source and the one-pole low-pass coefficient.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/recipe.hpp"

namespace fo::osc {

inline constexpr double kTwoPi = 6.283185307179586476925286766559;

// Smooths the jump of a square or saw over one sample either side of it. Without this the
// bright waves alias into audible whistles at high pitches.
inline double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// One sample of a wave at phase 0..1 advancing by dt (cycles per sample) each sample.
// Every wave except the square starts at zero, so a note begins without a step.
inline double wave(Wave w, double phase, double dt) {
    switch (w) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Square: {
            double v = phase < 0.5 ? 1.0 : -1.0;
            double half = phase + 0.5;
            if (half >= 1.0) half -= 1.0;
            return v + polyBlep(phase, dt) - polyBlep(half, dt);
        }
        case Wave::Triangle:
            if (phase < 0.25) return 4.0 * phase;
            if (phase < 0.75) return 2.0 - 4.0 * phase;
            return 4.0 * phase - 4.0;
        case Wave::Saw: {
            // Shifted half a cycle so the ramp passes through zero at the start.
            double q = phase + 0.5;
            if (q >= 1.0) q -= 1.0;
            return 2.0 * q - 1.0 - polyBlep(q, dt);
        }
    }
    return 0.0;
}

inline double advance(double phase, double dt) {
    phase += dt;
    return phase - std::floor(phase);
}

// xorshift32: fast, and the same seed gives the same noise on every machine, so clips are
// identical from run to run.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }

private:
    std::uint32_t state_;
};

// y += a * (x - y) with this a gives a -3 dB point at cutoffHz.
inline float onePoleCoefficient(float cutoffHz) {
    return 1.0f - static_cast<float>(std::exp(-kTwoPi * cutoffHz / kSampleRate));
}

}  // namespace fo::osc
