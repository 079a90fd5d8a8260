// The little language our sounds are written in. A Recipe is a tree of plain values:
// generators (tones, sweeps, noise, chords, silence), arrangements (one after another, or
// layered) and modifiers (envelope, gain, low-pass). Recipes are cheap to copy; children are
// shared, never mutated.
//
//   auto beep = tone(Wave::Sine, 880, 0.12f).withEnvelope({0.003f, 0.04f, 0.4f, 0.05f});
//   auto jingle = sequence({beep, silence(0.05f), beep.withGain(0.5f)});
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace fo {

enum class Wave { Sine, Square, Triangle, Saw };
// How a sweep moves between its two frequencies. Exponential sounds even to the ear
// (equal musical intervals per second); linear is faster at the top.
enum class SweepCurve { Linear, Exponential };

// Times in seconds, sustain as a level 0..1. If a sound is shorter than attack + decay +
// release, all three shrink in proportion so the sound still starts and ends at silence.
struct Adsr {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

class Recipe;

namespace recipe {
struct Tone {
    Wave wave = Wave::Sine;
    float hz = 440;
    float seconds = 0.1f;
};
struct Sweep {
    Wave wave = Wave::Sine;
    float fromHz = 440;
    float toHz = 880;
    float seconds = 0.1f;
    SweepCurve curve = SweepCurve::Exponential;
};
// lowPassHz == 0 is white noise; otherwise the noise is darkened by a one-pole low-pass and
// brought back up to full level so its loudness does not depend on the cutoff.
struct Noise {
    float seconds = 0.1f;
    float lowPassHz = 0;
    std::uint32_t seed = 1;
};
// Several tones of one wave and length, mixed at equal level.
struct Chord {
    Wave wave = Wave::Sine;
    std::vector<float> hz;
    float seconds = 0.1f;
};
struct Silence {
    float seconds = 0.1f;
};
struct Sequence {
    std::vector<Recipe> parts;
};
// Parts start together and add up; the result lasts as long as the longest part.
struct Mix {
    std::vector<Recipe> parts;
};
struct Envelope {
    Adsr adsr;
    std::shared_ptr<const Recipe> input;
};
struct Gain {
    float gain = 1;
    std::shared_ptr<const Recipe> input;
};
struct LowPass {
    float cutoffHz = 1000;
    std::shared_ptr<const Recipe> input;
};
// The input laid round a loop of `seconds`: whatever sounds past the end comes back in at
// the start, added to what is there. A sound that starts and ends on silence, wrapped,
// loops without a seam however its parts overlap the join.
struct Wrap {
    float seconds = 1;
    std::shared_ptr<const Recipe> input;
};
}  // namespace recipe

class Recipe {
public:
    using Node = std::variant<recipe::Tone, recipe::Sweep, recipe::Noise, recipe::Chord, recipe::Silence,
                              recipe::Sequence, recipe::Mix, recipe::Envelope, recipe::Gain, recipe::LowPass,
                              recipe::Wrap>;

    template <typename T>
        requires std::is_constructible_v<Node, T&&>
    // Implicit on purpose: every node already is a recipe, so nodes can be written inline.
    Recipe(T&& node) : node_(std::forward<T>(node)) {}

    const Node& node() const { return node_; }

    Recipe withEnvelope(Adsr adsr) const;
    Recipe withGain(float gain) const;
    Recipe lowPassed(float cutoffHz) const;
    Recipe wrappedInto(float seconds) const;

    // Length in samples at kSampleRate, without rendering anything.
    std::size_t sampleCount() const;

private:
    Node node_;
};

// Builders that read like the sound they describe.
Recipe tone(Wave wave, float hz, float seconds);
Recipe sweep(Wave wave, float fromHz, float toHz, float seconds, SweepCurve curve = SweepCurve::Exponential);
Recipe noise(float seconds, std::uint32_t seed = 1);
Recipe lowNoise(float seconds, float lowPassHz, std::uint32_t seed = 1);
Recipe chord(Wave wave, std::vector<float> hz, float seconds);
Recipe silence(float seconds);
Recipe sequence(std::vector<Recipe> parts);
Recipe mix(std::vector<Recipe> parts);
// A tone shaped by an envelope: the usual way to write one note.
Recipe note(Wave wave, float hz, float seconds, Adsr adsr);

// Equal-tempered pitch of a MIDI note number (69 is A4 = 440 Hz), so melodies can be written
// as notes rather than frequencies.
float midiHz(int midiNote);

// Number of samples a duration in seconds occupies: rounded, and at least one.
std::size_t secondsToSamples(float seconds);

}  // namespace fo
