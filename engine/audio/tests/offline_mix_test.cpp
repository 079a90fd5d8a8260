// The headless render of a run's plays: the loudest moment of a match stays below full
// scale, a lone clip keeps its loudness, and the render follows what the recorder saw
// (start times, stops, loops, mute, pitch).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/clip_library.hpp"
#include "engine/audio/master_bus.hpp"
#include "engine/audio/null_audio_backend.hpp"
#include "engine/audio/offline_mix.hpp"
#include "engine/audio/tests/signal_probe.hpp"

namespace fo {
namespace {

double decibels(double ratio) { return 20.0 * std::log10(ratio); }

std::vector<float> heard(const MixRender& r) {
    std::vector<float> out;
    for (std::int16_t s : r.output) out.push_back(s / 32767.0f);
    return out;
}

int loudestOutput(const MixRender& r) {
    int m = 0;
    for (std::int16_t s : r.output) m = std::max(m, std::abs(int(s)));
    return m;
}

class OfflineMix : public ::testing::Test {
protected:
    VoiceId playAt(double seconds, const std::string& clip, float volume = 1, float pitch = 1, bool loop = false) {
        audio.setTime(seconds);
        return audio.play(*clips.get(clip), volume, pitch, loop);
    }
    MixRender render(double from, double seconds) const { return renderPlays(audio.plays(), clips, from, seconds); }

    ClipLibrary clips;
    NullAudioBackend audio;
};

// The bomber's loudest moment: the music bed at the game scene's level, a chain of bombs
// going off within a few frames of each other, and the winner's jingle over their tails.
TEST_F(OfflineMix, TheLoudestMomentOfABomberMatchNeverReachesFullScale) {
    playAt(0.0, "music", 0.45f, 1, true);
    for (double at : {0.40, 0.40, 0.42, 0.45, 0.47}) playAt(at, "explosion");
    playAt(0.60, "win", 1.0f, 1.19f);  // the blue side's fanfare: the higher, shorter copy
    playAt(0.62, "click");
    const MixRender r = render(0.0, 2.0);

    const auto clipped = std::count_if(r.sum.begin(), r.sum.end(), [](float s) { return std::fabs(s) >= 1.0f; });
    ASSERT_GT(clipped, 100) << "the scene must be one that a plain sum would clip";
    EXPECT_LT(loudestOutput(r), 32767) << clipped << " samples of the plain sum were at full scale";
}

// A single sound as the game plays it, and how far its loudness may move through the master.
struct LoneClip {
    const char* clip;
    float volume;
    double dbTolerance;
};

// The quiet ones come out as loud as they went in, and even the loudest clip (whose peaks
// pass the knee) loses no more than a fraction of a dB.
TEST_F(OfflineMix, ALoneClipKeepsItsLoudness) {
    constexpr double kUntouched = 0.05, kPeaksBent = 0.5;
    const LoneClip cases[] = {
        {"tick", 1.0f, kUntouched}, {"click", 1.0f, kUntouched}, {"pop", 0.5f, kUntouched},
        {"countdown_tick", 1.0f, kUntouched}, {"win", 1.0f, kUntouched}, {"explosion", 1.0f, kPeaksBent},
    };
    for (const LoneClip& c : cases) {
        NullAudioBackend lone;
        const AudioClip& clip = *clips.get(c.clip);
        lone.play(clip, c.volume);
        const std::vector<float> out = heard(renderPlays(lone.plays(), clips, 0.0, clip.durationSeconds()));
        std::vector<float> dry = clip.samples();
        for (float& s : dry) s *= c.volume;
        EXPECT_NEAR(decibels(probe::rms(out) / probe::rms(dry)), 0.0, c.dbTolerance) << c.clip;
        EXPECT_LT(probe::peak(out), master::kCeiling) << c.clip;
    }
}

TEST_F(OfflineMix, FollowsStartsStopsLoopsAndMute) {
    const VoiceId bed = playAt(0.0, "music", 0.5f, 1, true);
    playAt(0.25, "tick");
    audio.setMasterMute(true);
    playAt(0.5, "pop");  // made while muted: nobody hears it
    audio.setMasterMute(false);
    audio.setTime(1.0);
    audio.stop(bed);
    const MixRender r = render(0.0, 1.5);
    const std::vector<float> out = heard(r);
    const std::size_t second = kSampleRate;

    EXPECT_GT(probe::peak(out, 0, second), 0.05f) << "the loop plays until it is stopped";
    EXPECT_EQ(probe::peak(out, second, out.size()), 0.0f) << "and is silent after";
    EXPECT_EQ(out.size(), std::size_t(1.5 * kSampleRate));

    // The tick rides on the bed at its start time: the window beginning there opens with it.
    const AudioClip& tick = *clips.get("tick");
    const MixRender fromTick = render(0.25, tick.durationSeconds());
    std::vector<float> bedOnly = renderPlays({audio.plays()[0]}, clips, 0.25, tick.durationSeconds()).sum;
    for (std::size_t i = 0; i < tick.sampleCount(); ++i)
        ASSERT_NEAR(fromTick.sum[i] - bedOnly[i], tick.samples()[i], 1e-5f) << i;
}

TEST_F(OfflineMix, APitchedVoiceIsShorterAndAMissingClipAddsNothing) {
    const AudioClip& pop = *clips.get("pop");
    playAt(0.0, "pop", 1.0f, 2.0f);
    PlayRecord unknown{0.0, "no_such_clip"};
    std::deque<PlayRecord> plays = audio.plays();
    plays.push_back(unknown);
    const MixRender r = renderPlays(plays, clips, 0.0, pop.durationSeconds());
    const std::vector<float> out = heard(r);
    const std::size_t half = pop.sampleCount() / 2;
    EXPECT_GT(probe::peak(out, 0, half), 0.1f);
    EXPECT_EQ(probe::peak(out, half + 2, out.size()), 0.0f) << "an octave up lasts half as long";
}

}  // namespace
}  // namespace fo
