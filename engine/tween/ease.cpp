/*
 * Turns a curve choice and a progress value into eased progress, and converts curves to names and
 * back. evaluateEase clamps its input and then applies one formula per curve, using the small
 * power and bounce helpers. Both name functions rely on a table indexed by the enum's integer
 * value. Nothing here keeps changing state, so calls may come in any order.
 */
#include "engine/tween/ease.hpp"

#include <array>
#include <cmath>

#include "engine/core/math.hpp"

namespace fo {
namespace {

// Back overshoots by about 10 %; InOut scales it so each half overshoots as much.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Elastic: a third of a cycle per tenth of the run, and a 4.5-period variant for InOut.
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

// Joins four parabolas of equal steepness. Each later one is shifted to its own low point and
// raised. For t = 0.5 the second applies: 0.5 - 1.5 / 2.75 is about -0.0455, its square times
// 7.5625 is 0.0156, and adding 0.75 gives 0.7656. At t = 1 the last gives 0.0156 + 0.9844 = 1.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float pow2(float t) { return t * t; }
float pow3(float t) { return t * t * t; }
float pow4(float t) { return pow2(t) * pow2(t); }

// The order must match the Ease enum exactly, since the position is the only link between a name
// and its value.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InExpo", "OutExpo", "InOutExpo",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

}  // namespace

float evaluateEase(Ease ease, float t) {
    // Clamping also lets the exact comparisons with 0 and 1 below catch every input beyond the
    // ends.
    t = mathf::clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;

        case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) * 0.5f;

        case Ease::InQuad: return pow2(t);
        case Ease::OutQuad: return 1.0f - pow2(1.0f - t);
        // The second half mirrors the first: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * pow2(t) : 1.0f - pow2(-2.0f * t + 2.0f) * 0.5f;

        case Ease::InCubic: return pow3(t);
        case Ease::OutCubic: return 1.0f - pow3(1.0f - t);
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * pow3(t) : 1.0f - pow3(-2.0f * t + 2.0f) * 0.5f;

        case Ease::InQuart: return pow4(t);
        case Ease::OutQuart: return 1.0f - pow4(1.0f - t);
        case Ease::InOutQuart: return t < 0.5f ? 8.0f * pow4(t) : 1.0f - pow4(-2.0f * t + 2.0f) * 0.5f;

        // The exponential curves never quite reach their ends, so the ends are pinned.
        case Ease::InExpo: return t == 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo: return t == 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f || t == 1.0f) return t;
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f : (2.0f - std::exp2(-20.0f * t + 10.0f)) * 0.5f;

        case Ease::InBack: return (kBack + 1.0f) * pow3(t) - kBack * pow2(t);
        // At t = 0.5 this is 1 - 0.338 + 0.425, about 1.088, so callers must accept results above
        // 1.
        case Ease::OutBack: return 1.0f + (kBack + 1.0f) * pow3(t - 1.0f) + kBack * pow2(t - 1.0f);
        case Ease::InOutBack: {
            float u = 2.0f * t;
            return t < 0.5f ? pow2(u) * ((kBackInOut + 1.0f) * u - kBackInOut) * 0.5f
                            : (pow2(u - 2.0f) * ((kBackInOut + 1.0f) * (u - 2.0f) + kBackInOut) + 2.0f) * 0.5f;
        }

        case Ease::InElastic:
            if (t == 0.0f || t == 1.0f) return t;
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
        case Ease::OutElastic:
            if (t == 0.0f || t == 1.0f) return t;
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElastic) + 1.0f;
        case Ease::InOutElastic: {
            if (t == 0.0f || t == 1.0f) return t;
            // Both halves share this wave; only the factor around it changes, growing up to the
            // middle and shrinking after it.
            float wave = std::sin((20.0f * t - 11.125f) * kElasticInOut);
            return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * wave) * 0.5f
                            : std::exp2(-20.0f * t + 10.0f) * wave * 0.5f + 1.0f;
        }

        case Ease::InBounce: return 1.0f - outBounce(1.0f - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce:
            // Each half runs a full bounce at double speed and half height. At t = 0.25 it is (1 -
            // 0.7656) * 0.5, about 0.117.
            return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) * 0.5f : (1.0f + outBounce(2.0f * t - 1.0f)) * 0.5f;
    }
    // Reached only by a value that is no enumerator, which then behaves like Linear.
    return t;
}

std::string_view easeName(Ease ease) {
    int i = static_cast<int>(ease);
    // The range check covers integers cast to Ease, which could otherwise index outside the table.
    return i >= 0 && i < kEaseCount ? kNames[static_cast<size_t>(i)] : std::string_view("?");
}

std::optional<Ease> easeFromName(std::string_view name) {
    // The match is exact and case-sensitive. The "?" from easeName is not in the table, so it
    // yields nullopt.
    for (int i = 0; i < kEaseCount; ++i)
        if (kNames[static_cast<size_t>(i)] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace fo
