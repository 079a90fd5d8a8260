/*
 * Looks up a colour or a number at a point of a particle's life by blending between the two keys
 * around it, and checks key lists before use. Both public types share the same two templates and
 * differ in value type, blend function and the value an empty list gives. Evaluation relies on
 * ascending keys, so validation has to come first.
 */
#include "engine/effects/gradient.hpp"

#include <cmath>
#include <stdexcept>

namespace fo {

namespace {

template <class V, class Lerp>
V evaluateKeys(const std::vector<std::pair<float, V>>& keys, float t, V empty, Lerp lerp) {
    if (keys.empty()) return empty;
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        // The first key at or after t ends the segment. With keys at 0.2 and 0.6, t = 0.3 blends a
        // quarter of the way.
        if (t <= keys[i].first) {
            float span = keys[i].first - keys[i - 1].first;
            return span > 0 ? lerp(keys[i - 1].second, keys[i].second, (t - keys[i - 1].first) / span) : keys[i].second;
        }
    }
    return keys.back().second;
}

template <class V>
void validateKeys(const std::vector<std::pair<float, V>>& keys, const char* what) {
    for (size_t i = 0; i < keys.size(); ++i) {
        float t = keys[i].first;
        if (!std::isfinite(t) || t < 0 || t > 1)
            throw std::invalid_argument(std::string(what) + ": key at " + std::to_string(t) + " is outside 0..1");
        // Equal times pass and make a hard step: at exactly that time the earlier key's value is
        // read, just after it the later one's.
        if (i > 0 && t < keys[i - 1].first) throw std::invalid_argument(std::string(what) + ": keys are out of order");
    }
}

}  // namespace

Color ColorGradient::evaluate(float t) const { return evaluateKeys(keys, t, Colors::white, Color::lerp); }
void ColorGradient::validate(const char* what) const { validateKeys(keys, what); }

float FloatCurve::evaluate(float t) const { return evaluateKeys(keys, t, 1.0f, mathf::lerp); }
void FloatCurve::validate(const char* what) const { validateKeys(keys, what); }

}  // namespace fo
