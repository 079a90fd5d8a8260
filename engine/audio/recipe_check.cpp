/*
 * Walks a recipe tree depth first and throws std::invalid_argument at the first value out of
 * range. checkRecipe starts the walk with an empty path; check picks the Checker overload for the
 * node, which extends the path with its own name, tests its own numbers and then descends into its
 * input or parts. The total length is measured last, once each node has passed.
 */
#include "engine/audio/recipe_check.hpp"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/synth.hpp"

namespace fo {

namespace {

constexpr float kNyquist = kSampleRate / 2.0f;

// Never returns, which lets callers use the tested value straight afterwards, as checkInput does
// with its pointer.
[[noreturn]] void fail(const std::string& path, const std::string& what) {
    throw std::invalid_argument(path + ": " + what);
}

std::string join(const std::string& path, const std::string& node) {
    return path.empty() ? node : path + " > " + node;
}

std::string show(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

void checkSeconds(const std::string& path, float seconds) {
    // NaN compares false with everything, so the two range tests alone would let it through;
    // isfinite is what stops it.
    if (!std::isfinite(seconds) || seconds <= 0 || seconds > kMaxClipSeconds) {
        fail(path, "duration " + show(seconds) + " s is outside (0, " + show(kMaxClipSeconds) + "] s");
    }
}

void checkHz(const std::string& path, const char* what, float hz) {
    // Both ends are excluded: at half the sample rate or above, a pitch cannot be represented and
    // would alias.
    if (!std::isfinite(hz) || hz <= 0 || hz >= kNyquist) {
        fail(path, std::string(what) + " " + show(hz) + " Hz is outside (0, " + show(kNyquist) + ") Hz");
    }
}

void checkInput(const std::string& path, const std::shared_ptr<const Recipe>& input);
// Declared early because the recursion is mutual: Checker calls check, which builds a new Checker
// for the child.
void check(const Recipe& r, const std::string& path);

struct Checker {
    // A reference, so a Checker must not outlive the string given to check; it is only used as a
    // temporary during the visit.
    const std::string& path;

    void operator()(const recipe::Tone& n) const {
        std::string p = join(path, "tone");
        checkHz(p, "frequency", n.hz);
        checkSeconds(p, n.seconds);
    }
    void operator()(const recipe::Sweep& n) const {
        std::string p = join(path, "sweep");
        checkHz(p, "start frequency", n.fromHz);
        checkHz(p, "end frequency", n.toHz);
        checkSeconds(p, n.seconds);
    }
    void operator()(const recipe::Noise& n) const {
        std::string p = join(path, "noise");
        checkSeconds(p, n.seconds);
        // Zero means unfiltered noise, which renderNoise handles on a separate branch, so only
        // other values must be valid cutoffs.
        if (n.lowPassHz != 0) checkHz(p, "low-pass cutoff", n.lowPassHz);
    }
    void operator()(const recipe::Chord& n) const {
        std::string p = join(path, "chord");
        if (n.hz.empty()) fail(p, "has no notes");
        for (std::size_t i = 0; i < n.hz.size(); ++i) {
            checkHz(p + "[" + std::to_string(i) + "]", "frequency", n.hz[i]);
        }
        checkSeconds(p, n.seconds);
    }
    void operator()(const recipe::Silence& n) const { checkSeconds(join(path, "silence"), n.seconds); }
    void operator()(const recipe::Sequence& n) const { parts(n.parts, "sequence"); }
    void operator()(const recipe::Mix& n) const { parts(n.parts, "mix"); }
    void operator()(const recipe::Envelope& n) const {
        std::string p = join(path, "envelope");
        const Adsr& e = n.adsr;
        auto stage = [&](const char* name, float seconds) {
            // Unlike a duration, a stage may be 0. The sum is not tested because applyEnvelope
            // shrinks stages to fit: 0.4 s of stages on a 0.2 s sound are each halved.
            if (!std::isfinite(seconds) || seconds < 0 || seconds > kMaxClipSeconds) {
                fail(p, std::string(name) + " " + show(seconds) + " s is outside [0, " + show(kMaxClipSeconds) + "] s");
            }
        };
        stage("attack", e.attack);
        stage("decay", e.decay);
        stage("release", e.release);
        if (!std::isfinite(e.sustain) || e.sustain < 0 || e.sustain > 1) {
            fail(p, "sustain level " + show(e.sustain) + " is outside [0, 1]");
        }
        checkInput(p, n.input);
    }
    void operator()(const recipe::Gain& n) const {
        std::string p = join(path, "gain");
        if (!std::isfinite(n.gain) || n.gain < 0) fail(p, "gain " + show(n.gain) + " is not a finite value >= 0");
        checkInput(p, n.input);
    }
    void operator()(const recipe::LowPass& n) const {
        std::string p = join(path, "low-pass");
        checkHz(p, "cutoff", n.cutoffHz);
        checkInput(p, n.input);
    }

    void operator()(const recipe::Wrap& n) const {
        std::string p = join(path, "wrap");
        checkSeconds(p, n.seconds);
        checkInput(p, n.input);
        // The input is rendered whole before it is folded, so it is held to the same limit.
        if (n.input->sampleCount() > secondsToSamples(kMaxClipSeconds)) {
            fail(p, "input length " + show(static_cast<float>(n.input->sampleCount()) / kSampleRate) +
                        " s is longer than " + show(kMaxClipSeconds) + " s");
        }
    }

    void parts(const std::vector<Recipe>& list, const char* kind) const {
        std::string p = join(path, kind);
        if (list.empty()) fail(p, "has no parts");
        // Indices count from zero, so the third part of a top-level sequence is reported as
        // "sequence[2]".
        for (std::size_t i = 0; i < list.size(); ++i) check(list[i], p + "[" + std::to_string(i) + "]");
    }
};

void checkInput(const std::string& path, const std::shared_ptr<const Recipe>& input) {
    if (!input) fail(path, "has no input sound");
    check(*input, path);
}

void check(const Recipe& r, const std::string& path) { std::visit(Checker{path}, r.node()); }

}  // namespace

void checkRecipe(const Recipe& recipe) {
    check(recipe, "");
    const std::size_t limit = secondsToSamples(kMaxClipSeconds);
    // Limits on single nodes do not bound their sum, so the whole is measured too. No one node is
    // at fault, hence the plain "recipe" path.
    if (recipe.sampleCount() > limit) {
        fail("recipe", "total length " + show(static_cast<float>(recipe.sampleCount()) / kSampleRate) +
                           " s is longer than " + show(kMaxClipSeconds) + " s");
    }
}

}  // namespace fo
