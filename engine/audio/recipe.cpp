/*
 * Builds recipe trees and measures their length without rendering. Builders and modifiers only
 * wrap values in nodes, and sampleCount() walks the tree through LengthOf, which calls back into
 * sampleCount() for children. Durations all pass through secondsToSamples(), so the same rounding
 * applies throughout.
 */
#include "engine/audio/recipe.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.hpp"

namespace fo {

Recipe Recipe::withEnvelope(Adsr adsr) const {
    // The new node holds its own copy of this recipe, so the original can be reused or changed
    // without affecting the result.
    return recipe::Envelope{adsr, std::make_shared<const Recipe>(*this)};
}

Recipe Recipe::withGain(float gain) const {
    return recipe::Gain{gain, std::make_shared<const Recipe>(*this)};
}

Recipe Recipe::lowPassed(float cutoffHz) const {
    return recipe::LowPass{cutoffHz, std::make_shared<const Recipe>(*this)};
}

Recipe Recipe::wrappedInto(float seconds) const {
    return recipe::Wrap{seconds, std::make_shared<const Recipe>(*this)};
}

namespace {
// Visitor working out lengths without rendering, so the renderer can allocate once and a
// runaway recipe can be refused before any memory is spent on it.
struct LengthOf {
    std::size_t operator()(const recipe::Tone& n) const { return secondsToSamples(n.seconds); }
    std::size_t operator()(const recipe::Sweep& n) const { return secondsToSamples(n.seconds); }
    std::size_t operator()(const recipe::Noise& n) const { return secondsToSamples(n.seconds); }
    std::size_t operator()(const recipe::Chord& n) const { return secondsToSamples(n.seconds); }
    std::size_t operator()(const recipe::Silence& n) const { return secondsToSamples(n.seconds); }
    std::size_t operator()(const recipe::Sequence& n) const {
        std::size_t total = 0;
        // Adds counts already rounded per part, so each part begins on a whole sample: two parts
        // of 1.4 samples make 2, not 3. An empty sequence is 0 long.
        for (const Recipe& p : n.parts) total += p.sampleCount();
        return total;
    }
    std::size_t operator()(const recipe::Mix& n) const {
        std::size_t longest = 0;
        for (const Recipe& p : n.parts) longest = std::max(longest, p.sampleCount());
        return longest;
    }
    // Envelope, gain and low-pass leave the length alone; a missing input counts as 0.
    std::size_t operator()(const recipe::Envelope& n) const { return n.input ? n.input->sampleCount() : 0; }
    std::size_t operator()(const recipe::Gain& n) const { return n.input ? n.input->sampleCount() : 0; }
    std::size_t operator()(const recipe::LowPass& n) const { return n.input ? n.input->sampleCount() : 0; }
    // The loop's own length decides, however long the input is.
    std::size_t operator()(const recipe::Wrap& n) const { return secondsToSamples(n.seconds); }
};
}  // namespace

std::size_t Recipe::sampleCount() const { return std::visit(LengthOf{}, node_); }

Recipe tone(Wave wave, float hz, float seconds) { return recipe::Tone{wave, hz, seconds}; }

Recipe sweep(Wave wave, float fromHz, float toHz, float seconds, SweepCurve curve) {
    return recipe::Sweep{wave, fromHz, toHz, seconds, curve};
}

Recipe noise(float seconds, std::uint32_t seed) { return recipe::Noise{seconds, 0, seed}; }

Recipe lowNoise(float seconds, float lowPassHz, std::uint32_t seed) {
    return recipe::Noise{seconds, lowPassHz, seed};
}

Recipe chord(Wave wave, std::vector<float> hz, float seconds) {
    return recipe::Chord{wave, std::move(hz), seconds};
}

Recipe silence(float seconds) { return recipe::Silence{seconds}; }

Recipe sequence(std::vector<Recipe> parts) { return recipe::Sequence{std::move(parts)}; }

Recipe mix(std::vector<Recipe> parts) { return recipe::Mix{std::move(parts)}; }

Recipe note(Wave wave, float hz, float seconds, Adsr adsr) { return tone(wave, hz, seconds).withEnvelope(adsr); }

// Twelve notes double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
float midiHz(int midiNote) { return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f); }

std::size_t secondsToSamples(float seconds) {
    // Bad durations are reported by synthesize(); here they simply occupy one sample so
    // length queries never overflow or go negative.
    if (!std::isfinite(seconds) || seconds <= 0) return 1;
    double n = std::round(static_cast<double>(seconds) * kSampleRate);
    // Capped before the cast, because converting a double too large for the integer type is
    // undefined.
    if (n > 1e9) return static_cast<std::size_t>(1e9);
    // A tiny positive duration can round to 0, so it is raised to one sample.
    return std::max<std::size_t>(1, static_cast<std::size_t>(n));
}

}  // namespace fo
