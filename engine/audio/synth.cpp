#include "engine/audio/synth.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/oscillator.hpp"
#include "engine/audio/recipe_check.hpp"

namespace fo {

namespace {

void renderInto(const Recipe& r, float* out, std::size_t n);
std::vector<float> renderChecked(const Recipe& r);

void renderTone(Wave w, double hz, float* out, std::size_t n, float level) {
    const double dt = hz / kSampleRate;
    if (w == Wave::Sine) {
        // Steady sines are most of the music bed: rotate a phasor rather than call sin(),
        // renormalising now and then so rounding cannot make it grow or shrink.
        const double rc = std::cos(osc::kTwoPi * dt), rs = std::sin(osc::kTwoPi * dt);
        double c = 1, sn = 0;
        for (std::size_t i = 0; i < n; ++i) {
            out[i] += level * static_cast<float>(sn);
            const double nc = c * rc - sn * rs;
            sn = sn * rc + c * rs;
            c = nc;
            if ((i & 1023u) == 1023u) {
                const double len = std::sqrt(c * c + sn * sn);
                c /= len;
                sn /= len;
            }
        }
        return;
    }
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        out[i] += level * static_cast<float>(osc::wave(w, phase, dt));
        phase = osc::advance(phase, dt);
    }
}

void renderSweep(const recipe::Sweep& s, float* out, std::size_t n) {
    // The phase is accumulated sample by sample from the instantaneous frequency, so the
    // pitch glides without the jumps that sin(2*pi*f(t)*t) would give.
    const double from = s.fromHz, to = s.toHz;
    const double span = n > 1 ? static_cast<double>(n - 1) : 1.0;
    // Exponential: multiply by a fixed factor each sample; linear: add a fixed step.
    const double factor = std::pow(to / from, 1.0 / span);
    const double increment = (to - from) / span;
    const bool exponential = s.curve == SweepCurve::Exponential;
    double phase = 0, hz = from;
    for (std::size_t i = 0; i < n; ++i) {
        double dt = hz / kSampleRate;
        hz = exponential ? hz * factor : hz + increment;
        out[i] += static_cast<float>(osc::wave(s.wave, phase, dt));
        phase = osc::advance(phase, dt);
    }
}

void renderNoise(const recipe::Noise& s, float* out, std::size_t n) {
    osc::NoiseSource source(s.seed);
    if (s.lowPassHz == 0) {
        for (std::size_t i = 0; i < n; ++i) out[i] += source.next();
        return;
    }
    std::vector<float> dark(n);
    const float a = osc::onePoleCoefficient(s.lowPassHz);
    float y = 0, peak = 0;
    for (std::size_t i = 0; i < n; ++i) {
        y += a * (source.next() - y);
        dark[i] = y;
        peak = std::max(peak, std::fabs(y));
    }
    const float lift = peak > 1e-6f ? 1.0f / peak : 0.0f;
    for (std::size_t i = 0; i < n; ++i) out[i] += dark[i] * lift;
}

void applyEnvelope(const Adsr& e, float* out, std::size_t n) {
    double a = e.attack * kSampleRate, d = e.decay * kSampleRate, r = e.release * kSampleRate;
    const double stages = a + d + r;
    if (stages > static_cast<double>(n)) {
        double shrink = static_cast<double>(n) / stages;
        a *= shrink;
        d *= shrink;
        r *= shrink;
    }
    const double s = e.sustain;
    auto held = [&](double i) {
        if (i < a) return i / a;
        if (i < a + d) return 1.0 + (s - 1.0) * (i - a) / d;
        return s;
    };
    const double releaseStart = static_cast<double>(n) - r;
    const double releaseFrom = held(releaseStart);
    for (std::size_t i = 0; i < n; ++i) {
        double x = static_cast<double>(i);
        double level = x >= releaseStart && r > 0 ? releaseFrom * (static_cast<double>(n - 1) - x) / r : held(x);
        out[i] *= static_cast<float>(std::max(0.0, level));
    }
}

void applyLowPass(float cutoffHz, float* out, std::size_t n) {
    const float a = osc::onePoleCoefficient(cutoffHz);
    float y = 0;
    for (std::size_t i = 0; i < n; ++i) {
        y += a * (out[i] - y);
        out[i] = y;
    }
}

// Modifiers render their input into a scratch buffer, shape it, then add it to the output,
// so every node has the same contract: add yourself into out[0..n).
struct Renderer {
    float* out;
    std::size_t n;

    void operator()(const recipe::Tone& s) const { renderTone(s.wave, s.hz, out, n, 1.0f); }
    void operator()(const recipe::Sweep& s) const { renderSweep(s, out, n); }
    void operator()(const recipe::Noise& s) const { renderNoise(s, out, n); }
    void operator()(const recipe::Chord& s) const {
        const float level = 1.0f / static_cast<float>(s.hz.size());
        for (float hz : s.hz) renderTone(s.wave, hz, out, n, level);
    }
    void operator()(const recipe::Silence&) const {}
    void operator()(const recipe::Sequence& s) const {
        std::size_t at = 0;
        for (const Recipe& part : s.parts) {
            std::size_t len = part.sampleCount();
            renderInto(part, out + at, len);
            at += len;
        }
    }
    void operator()(const recipe::Mix& s) const {
        for (const Recipe& part : s.parts) renderInto(part, out, part.sampleCount());
    }
    void operator()(const recipe::Envelope& s) const {
        std::vector<float> tmp = renderChecked(*s.input);
        applyEnvelope(s.adsr, tmp.data(), tmp.size());
        addIn(tmp, 1.0f);
    }
    void operator()(const recipe::Gain& s) const { addIn(renderChecked(*s.input), s.gain); }
    void operator()(const recipe::LowPass& s) const {
        std::vector<float> tmp = renderChecked(*s.input);
        applyLowPass(s.cutoffHz, tmp.data(), tmp.size());
        addIn(tmp, 1.0f);
    }

    void operator()(const recipe::Wrap& s) const {
        const std::vector<float> tmp = renderChecked(*s.input);
        for (std::size_t i = 0; i < tmp.size(); ++i) out[i % n] += tmp[i];
    }

    void addIn(const std::vector<float>& src, float gain) const {
        for (std::size_t i = 0; i < n && i < src.size(); ++i) out[i] += src[i] * gain;
    }
};

void renderInto(const Recipe& r, float* out, std::size_t n) { std::visit(Renderer{out, n}, r.node()); }

std::vector<float> renderChecked(const Recipe& r) {
    std::vector<float> out(r.sampleCount(), 0.0f);
    renderInto(r, out.data(), out.size());
    return out;
}

// Removes the average without moving the ends: the correction is shaped by a Hann window,
// which is zero at both ends, so a one-shot still starts and ends on silence and a loop's
// seam is untouched. The window spans the whole clip, so the correction itself is far
// below anything audible.
void removeOffset(std::vector<float>& s) {
    const std::size_t n = s.size();
    double sum = 0;
    for (float v : s) sum += v;
    if (n < 3) {
        for (float& v : s) v -= static_cast<float>(sum / static_cast<double>(n));
        return;
    }
    // The Hann window 0.5 - 0.5 cos(2 pi i / (n - 1)) sums to (n - 1) / 2 over the clip.
    const double k = sum / (0.5 * static_cast<double>(n - 1));
    // cos by rotating a unit phasor: one multiply a sample instead of a cos call.
    const double step = osc::kTwoPi / static_cast<double>(n - 1);
    const double rc = std::cos(step), rs = std::sin(step);
    double c = 1, sn = 0;
    for (std::size_t i = 0; i < n; ++i) {
        s[i] -= static_cast<float>(k * (0.5 - 0.5 * c));
        const double nc = c * rc - sn * rs;
        sn = sn * rc + c * rs;
        c = nc;
    }
}

void finish(std::vector<float>& s, ClipKind kind) {
    // Nothing upstream should produce a NaN, but one would poison the whole mix on the
    // device, so it is silenced here rather than trusted.
    for (float& v : s) {
        if (!std::isfinite(v)) v = 0;
    }

    if (kind == ClipKind::OneShot) {
        const std::size_t fade = std::min(secondsToSamples(kEdgeFadeSeconds), s.size() / 2);
        for (std::size_t i = 0; i < fade; ++i) {
            const float k = static_cast<float>(i) / static_cast<float>(fade);
            s[i] *= k;
            s[s.size() - 1 - i] *= k;
        }
    }
    // A constant offset wastes headroom and thumps when the sound starts and stops.
    removeOffset(s);

    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    if (peak > kPeakCeiling) {
        const float scale = kPeakCeiling / peak;
        for (float& v : s) v *= scale;
    }
}

}  // namespace

std::vector<float> render(const Recipe& recipe) {
    checkRecipe(recipe);
    return renderChecked(recipe);
}

AudioClip synthesize(const Recipe& recipe, std::string name, ClipKind kind) {
    try {
        checkRecipe(recipe);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument("clip '" + name + "': " + e.what());
    }
    std::vector<float> samples = renderChecked(recipe);
    finish(samples, kind);
    return AudioClip(std::move(name), std::move(samples), kind == ClipKind::Loop);
}

}  // namespace fo
