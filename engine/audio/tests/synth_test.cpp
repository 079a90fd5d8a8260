/*
 * Builds sound recipes from generators such as tones, sweeps and noise, combines or modifies them,
 * and measures the samples that come out. Tests of a single node call render, which returns raw
 * samples. Tests of finishing call synthesize, which turns a recipe into an AudioClip after
 * removing its offset, scaling down loud peaks and fading the edges of one-shots. Judgements rest
 * on peaks, averages and zero crossings with tolerances, and exact sample comparison is kept for
 * lengths, seeds and PCM conversion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/audio/synth.hpp"
#include "engine/audio/tests/signal_probe.hpp"

namespace fo {
namespace {

// The stages add up to 0.08 s, so the 0.2 s sounds below have room for a sustain, while the 0.04 s
// burst in the wrap test does not.
constexpr Adsr kSoft{0.01f, 0.02f, 0.5f, 0.05f};

TEST(SynthLength, EveryNodeTakesTheSamplesItsDurationSays) {
    // Expected counts are seconds times 44100, so 0.25 s gives 11025 and the sequence gives 4410 +
    // 2205 + 8820 = 15435.
    struct Case {
        const char* what;
        Recipe recipe;
        std::size_t samples;
    };
    const Case cases[] = {
        {"tone", tone(Wave::Sine, 440, 0.25f), 11025},
        {"sweep", sweep(Wave::Saw, 100, 900, 0.5f), 22050},
        {"noise", lowNoise(0.1f, 800), 4410},
        {"sequence adds up", sequence({tone(Wave::Sine, 440, 0.1f), silence(0.05f), chord(Wave::Square, {300, 400}, 0.2f)}),
         4410 + 2205 + 8820},
        {"mix is the longest part", mix({tone(Wave::Sine, 440, 0.1f), noise(0.3f)}), 13230},
        {"modifiers keep length", tone(Wave::Triangle, 220, 0.2f).withEnvelope(kSoft).withGain(0.5f).lowPassed(900), 8820},
        {"wrap takes its loop's length", noise(0.3f).wrappedInto(0.1f), 4410},
        {"wrap of a shorter sound pads it", noise(0.05f).wrappedInto(0.1f), 4410},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recipe predicts its length before rendering, and the finished clip has to agree with
        // that prediction exactly.
        EXPECT_EQ(c.recipe.sampleCount(), c.samples);
        AudioClip clip = synthesize(c.recipe, c.what);
        EXPECT_EQ(clip.sampleCount(), c.samples);
        EXPECT_NEAR(clip.durationSeconds(), static_cast<double>(c.samples) / kSampleRate, 1e-9);
    }
}

TEST(SynthWaves, EveryWaveHasItsFrequencyAndStaysInRange) {
    for (Wave w : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
        SCOPED_TRACE(static_cast<int>(w));
        std::vector<float> raw = render(tone(w, 440, 1.0f));
        // 440 cycles cross zero twice each; allow one either way for where the cycle starts.
        EXPECT_NEAR(probe::zeroCrossings(raw), 880, 2);
        EXPECT_GT(probe::peak(raw), 0.8f);
        EXPECT_LE(probe::peak(raw), 1.2f);  // band-limiting overshoots a touch at the edges
        // One second holds 440 whole cycles, so the positive and negative halves cancel and a
        // remaining mean would be a real offset.
        EXPECT_NEAR(probe::mean(raw), 0.0, 0.01);
    }
}

TEST(SynthFinish, LoudRecipesAreScaledDownAndQuietOnesKeptQuiet) {
    Recipe loud = mix({tone(Wave::Square, 200, 0.2f), tone(Wave::Saw, 300, 0.2f), noise(0.2f)}).withGain(6.0f);
    AudioClip l = synthesize(loud, "loud");
    EXPECT_NEAR(l.peak(), kPeakCeiling, 1e-4f);
    EXPECT_TRUE(probe::allFinite(l.samples()));
    // Scaling, not clipping: a clipped signal would sit at the ceiling for long runs.
    int atCeiling = 0;
    // Magnitudes are counted, so negative peaks at the ceiling matter too. Scaling leaves only the
    // few largest samples there.
    for (float v : l.samples()) atCeiling += std::fabs(v) > kPeakCeiling - 1e-4f ? 1 : 0;
    EXPECT_LT(atCeiling, 5);

    AudioClip quiet = synthesize(tone(Wave::Sine, 300, 0.2f).withEnvelope(kSoft).withGain(0.1f), "quiet");
    // The attack reaches full level, so the peak equals the gain of 0.1. A finisher that
    // normalised upwards would fail here.
    EXPECT_NEAR(quiet.peak(), 0.1f, 0.01f);
}

TEST(SynthFinish, ChordIsMixedAtEqualLevelWithoutOverflow) {
    std::vector<float> raw = render(chord(Wave::Square, {200, 251, 299, 401}, 0.5f));
    // Four full-level squares summed as they are could reach about 4, so this bound holds only if
    // the notes share the level between them.
    EXPECT_LE(probe::peak(raw), 1.1f);
    EXPECT_GT(probe::peak(raw), 0.5f);
}

TEST(SynthFinish, OffsetIsRemoved) {
    // Half a cycle of a slow sine is all positive: a large DC offset before finishing.
    Recipe bump = tone(Wave::Sine, 5, 0.1f);
    // 5 Hz for 0.1 s is half a cycle, whose mean is 2/pi, about 0.64. This guards the test against
    // an input with no offset to remove.
    ASSERT_GT(probe::mean(render(bump)), 0.3);
    AudioClip finished = synthesize(bump, "bump");
    EXPECT_NEAR(probe::mean(finished.samples()), 0.0, 1e-4);
}

TEST(SynthFinish, OneShotEdgesAreFadedButLoopEdgesAreNot) {
    // A square starts at full level: only the edge fade stops it from clicking.
    Recipe raw = tone(Wave::Square, 441, 0.1f);
    AudioClip onceClip = synthesize(raw, "once");
    const std::vector<float>& once = onceClip.samples();
    EXPECT_FLOAT_EQ(once.front(), 0.0f);
    EXPECT_NEAR(once.back(), 0.0f, 0.02f);
    // Over the fade the level grows from nothing instead of jumping to full.
    const std::size_t fade = secondsToSamples(kEdgeFadeSeconds);
    for (std::size_t i = 0; i < fade; ++i) {
        // The bound is a straight ramp from 0 to 1 over the fade, with 0.01 of slack so that the
        // first sample is not held to exact zero.
        ASSERT_LE(std::fabs(once[i]), static_cast<float>(i) / static_cast<float>(fade) + 0.01f) << i;
    }

    AudioClip loop = synthesize(raw, "loop", ClipKind::Loop);
    EXPECT_TRUE(loop.loopable());
    EXPECT_GT(std::fabs(loop.samples()[2]), 0.5f);
}

TEST(SynthEnvelope, StartsAndEndsAtSilenceAndHoldsSustain) {
    // In samples the attack ends at 882, the decay at 2205, and the release starts at 22050 - 4410
    // = 17640. The windows below are placed by these figures, so changing a stage means moving
    // them.
    const Adsr e{0.02f, 0.03f, 0.4f, 0.1f};
    std::vector<float> s = render(tone(Wave::Sine, 1000, 0.5f).withEnvelope(e));
    const std::size_t n = s.size();
    EXPECT_LT(probe::peak(s, 0, 20), 0.03f);
    EXPECT_LT(probe::peak(s, n - 20, n), 0.03f);
    // Attack rises to full level, sustain holds at its level in the middle.
    EXPECT_LT(probe::peak(s, 0, 300), probe::peak(s, 600, 900));
    // This window contains the end of the attack at sample 882, where the level touches 1 before
    // decaying.
    EXPECT_NEAR(probe::peak(s, 700, 900), 1.0f, 0.05f);
    EXPECT_NEAR(probe::peak(s, 8000, 15000), 0.4f, 0.02f);
    // A straight release from 0.4 over 4410 samples has about 0.09 left when 1000 samples remain.
    EXPECT_LT(probe::peak(s, n - 1000, n), 0.1f);
}

TEST(SynthEnvelope, SoundShorterThanItsStagesStillStartsAndEndsAtSilence) {
    // The stages ask for 0.15 s but the sound lasts 0.02 s, and the attack alone would need 2205
    // of its 882 samples.
    std::vector<float> s = render(tone(Wave::Sine, 2000, 0.02f).withEnvelope({0.05f, 0.05f, 0.8f, 0.05f}));
    ASSERT_EQ(s.size(), 882u);
    EXPECT_LT(probe::peak(s, 0, 5), 0.05f);
    EXPECT_LT(probe::peak(s, s.size() - 5, s.size()), 0.05f);
    // An attack merely cut off at the end would reach just 882 / 2205 = 0.4, so passing 0.5 shows
    // that the stages are shortened to fit.
    EXPECT_GT(probe::peak(s), 0.5f);
    EXPECT_TRUE(probe::allFinite(s));
}

TEST(SynthSweep, PitchMovesFromStartToEndAlongItsCurve) {
    const std::size_t n = secondsToSamples(1.0f);
    const std::size_t tenth = n / 10;
    // Counts crossings in one tenth of a second, with t from 0 to 9, as a local reading of the
    // frequency.
    auto crossings = [&](const std::vector<float>& s, std::size_t t) { return probe::zeroCrossings(s, t * tenth, (t + 1) * tenth); };

    std::vector<float> up = render(sweep(Wave::Sine, 200, 2000, 1.0f, SweepCurve::Exponential));
    std::vector<float> upLinear = render(sweep(Wave::Sine, 200, 2000, 1.0f, SweepCurve::Linear));
    std::vector<float> down = render(sweep(Wave::Triangle, 2000, 200, 1.0f));

    // The average exponents of the last and first tenths are 0.95 and 0.05, so the ratio is about
    // 10^0.9 = 7.9. The linear sweep gives about 1910 / 290 = 6.6, which also clears 5.
    EXPECT_GT(crossings(up, 9), 5 * crossings(up, 0));
    EXPECT_GT(crossings(upLinear, 9), 5 * crossings(upLinear, 0));
    EXPECT_LT(crossings(down, 9) * 5, crossings(down, 0));
    // Halfway through, exponential is at the geometric mean (~632 Hz), linear at 1100 Hz.
    EXPECT_NEAR(crossings(up, 5) / 0.1 / 2, 200 * std::pow(10.0, 0.55), 40);
    // Window 5 covers 0.5 to 0.6 s, so both expectations are taken at 0.55: about 710 Hz
    // exponential and 1190 Hz linear. Crossings divided by 0.1 s and by 2 give hertz, which makes
    // one crossing worth 5 Hz and the tolerance eight crossings.
    EXPECT_NEAR(crossings(upLinear, 5) / 0.1 / 2, 200 + 1800 * 0.55, 40);
}

TEST(SynthNoise, RepeatableBySeedAndDarkenedByItsCutoff) {
    std::vector<float> a = render(noise(0.2f, 7)), b = render(noise(0.2f, 7)), c = render(noise(0.2f, 8));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NEAR(probe::mean(a), 0.0, 0.02);
    EXPECT_LE(probe::peak(a), 1.0f);

    std::vector<float> dark = render(lowNoise(0.2f, 500, 7));
    EXPECT_LT(probe::zeroCrossings(dark) * 4, probe::zeroCrossings(a));
    EXPECT_NEAR(probe::peak(dark), 1.0f, 1e-3f);  // brought back to full level
}

TEST(SynthLowPass, CutsHighToneAndPassesLowTone) {
    const double highRms = probe::rms(render(tone(Wave::Sine, 8000, 0.2f)));
    // The cutoff lies forty times below this tone, and fifty times above the 100 Hz one, so
    // neither result depends on the filter's exact slope near its cutoff.
    const double highCut = probe::rms(render(tone(Wave::Sine, 8000, 0.2f).lowPassed(200)));
    const double lowRms = probe::rms(render(tone(Wave::Sine, 100, 0.2f)));
    const double lowPassed = probe::rms(render(tone(Wave::Sine, 100, 0.2f).lowPassed(5000)));
    EXPECT_LT(highCut, highRms * 0.05);
    EXPECT_NEAR(lowPassed, lowRms, lowRms * 0.02);
}

TEST(SynthWrap, WhatSoundsPastTheEndComesBackAtTheStart) {
    // A burst straddling the join of a 0.1 s loop: its second half lands on the first
    // samples, added to a quiet tone already there.
    const Recipe burst = noise(0.04f, 9).withEnvelope(kSoft);
    // The burst runs from 0.08 to 0.12 s, or samples 3528 to 5292. The last 882 lie past the
    // 4410-sample loop and must land on samples 0 to 881.
    const Recipe straddling = sequence({silence(0.08f), burst});
    const Recipe bed = tone(Wave::Sine, 100, 0.1f).withGain(0.1f);
    const std::vector<float> wrapped = render(mix({straddling, bed}).wrappedInto(0.1f));
    const std::vector<float> plain = render(straddling);
    const std::vector<float> under = render(bed);
    ASSERT_EQ(wrapped.size(), 4410u);
    ASSERT_EQ(plain.size(), 5292u);
    for (std::size_t i = 0; i < wrapped.size(); ++i) {
        // Sample 0 expects plain[0] + plain[4410], while from sample 882 on nothing is folded in.
        // Adding the bed unscaled also pins down that mix sums its parts without lowering them.
        const float folded = plain[i] + (i + 4410 < plain.size() ? plain[i + 4410] : 0.0f);
        ASSERT_NEAR(wrapped[i], folded + under[i], 1e-6f) << "sample " << i;
    }
    // The burst runs on across the join instead of being cut at the end.
    EXPECT_GT(probe::peak(wrapped, 0, 400), 0.05f);
    EXPECT_GT(probe::peak(wrapped, 4000, 4410), 0.05f);
}

TEST(SynthErrors, MalformedRecipesNameTheNodeAndTheValue) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Recipe recipe;
        const char* mentions;
    };
    // Expected texts are fragments of the message, including the path to a nested node, as in
    // sequence[1] > gain. The last case shows that the length limit applies to what wrap reads,
    // even though its result would last only 1 s.
    const Case cases[] = {
        {tone(Wave::Sine, 0, 0.1f), "tone: frequency 0 Hz"},
        {tone(Wave::Sine, 30000, 0.1f), "frequency 30000 Hz is outside"},
        {tone(Wave::Sine, 440, -1), "duration -1 s"},
        {tone(Wave::Sine, 440, nan), "duration nan s"},
        {sweep(Wave::Sine, 440, 0, 0.1f), "end frequency 0 Hz"},
        {lowNoise(0.1f, -5), "low-pass cutoff -5 Hz"},
        {chord(Wave::Sine, {}, 0.1f), "chord: has no notes"},
        {chord(Wave::Sine, {440, -2}, 0.1f), "chord[1]: frequency -2 Hz"},
        {sequence({}), "sequence: has no parts"},
        {mix({}), "mix: has no parts"},
        {tone(Wave::Sine, 440, 0.1f).withEnvelope({0.01f, 0.01f, 1.5f, 0.01f}), "sustain level 1.5"},
        {tone(Wave::Sine, 440, 0.1f).withEnvelope({-0.01f, 0.01f, 0.5f, 0.01f}), "attack -0.01 s"},
        {tone(Wave::Sine, 440, 0.1f).withGain(-1), "gain -1"},
        {tone(Wave::Sine, 440, 0.1f).lowPassed(0), "low-pass: cutoff 0 Hz"},
        {recipe::Gain{1.0f, nullptr}, "gain: has no input sound"},
        {sequence({tone(Wave::Sine, 440, 0.1f), tone(Wave::Sine, 440, 0.1f).withEnvelope(kSoft).withGain(nan)}),
         "sequence[1] > gain: gain nan"},
        {sequence({silence(20), silence(20)}), "total length 40 s"},
        {noise(0.1f).wrappedInto(0), "wrap: duration 0 s"},
        {recipe::Wrap{1.0f, nullptr}, "wrap: has no input sound"},
        {sequence({silence(20), silence(20)}).wrappedInto(1), "wrap: input length 40 s"},
    };
    for (const Case& c : cases) {
        // The message has to be inspected, so the exception is caught by hand. ADD_FAILURE does
        // not throw, which lets the remaining cases run after a miss.
        try {
            (void)synthesize(c.recipe, "boom");
            ADD_FAILURE() << "no error for: " << c.mentions;
        } catch (const std::invalid_argument& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find("clip 'boom'"), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.mentions), std::string::npos) << msg;
        }
    }
}

TEST(AudioClipTest, RefusesBadSamplesAndConvertsToInt16) {
    EXPECT_THROW(AudioClip("empty", {}), std::invalid_argument);
    EXPECT_THROW(AudioClip("nan", {0.0f, std::numeric_limits<float>::quiet_NaN()}), std::invalid_argument);

    AudioClip clip("pcm", {0.0f, 1.0f, -1.0f, 0.5f, 3.0f});
    EXPECT_EQ(clip.samples().back(), 1.0f);  // clamped into range
    // Full scale is 32767 on both sides, so -1 becomes -32767 rather than -32768. 0.5 gives
    // 16383.5, which rounds to 16384, and 3 was already clamped to 1.
    EXPECT_EQ(clip.toInt16(), (std::vector<std::int16_t>{0, 32767, -32767, 16384, 32767}));

    AudioClip copy = clip;
    EXPECT_EQ(copy.serial(), clip.serial());
    // The serial follows the clip's contents through copies, but a separately built clip gets its
    // own even under the same name.
    EXPECT_NE(AudioClip("pcm", {0.0f}).serial(), clip.serial());
}

}  // namespace
}  // namespace fo
