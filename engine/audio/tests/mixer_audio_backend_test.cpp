/*
 * Plays real voices through the mixer backend, so waits here take actual time. The fixture opens a
 * backend for each test and keeps two pointers to it: the interface for playback, and the concrete
 * type for the device rate, the cache of converted clips and the last error. Only one mixer may be
 * open at once, so the fixture's backend has to be gone before the next test opens its own. The
 * missing-driver test stands outside the fixture for that reason, and puts the environment back as
 * it found it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/audio/clip_library.hpp"
#include "engine/audio/mixer_audio_backend.hpp"
#include "engine/audio/synth.hpp"

namespace fo {
namespace {

// Opens the dummy driver (unless the environment names another); if even that is
// unavailable the reason is printed and the test is skipped rather than failed.
class MixerBackend : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests must never grab the real sound card, however they are launched.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string why;
        audio = MixerAudioBackend::openMixerOrNull(&why);
        if (!audio) {
            ASSERT_FALSE(why.empty()) << "a failed open must say why";
            GTEST_SKIP() << "no mixer: " << why;
        }
        // A borrowed view of the object that audio owns, so it must not be deleted or used after
        // audio is reset.
        mixer = dynamic_cast<MixerAudioBackend*>(audio.get());
        ASSERT_NE(mixer, nullptr);
    }

    // Waits up to `limit` for a voice to stop on its own.
    bool endsWithin(VoiceId v, std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (!audio->isPlaying(v)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A last look after the deadline, so a voice that ended during the final sleep still
        // counts.
        return !audio->isPlaying(v);
    }

    // Lasts 50 ms, so one-shots finish quickly and loops repeat within a short wait. Members are
    // destroyed in reverse order, so the clip outlives the backend that plays it.
    AudioClip blip = synthesize(note(Wave::Sine, 880, 0.05f, {0.002f, 0.01f, 0.5f, 0.02f}), "blip");
    std::unique_ptr<AudioBackend> audio;
    MixerAudioBackend* mixer = nullptr;
};

TEST_F(MixerBackend, OneShotPlaysThenEnds) {
    EXPECT_STREQ(audio->name(), "sdl_mixer");
    EXPECT_GT(mixer->deviceRate(), 0);
    VoiceId v = audio->play(blip, 0.5f, 1.0f);
    ASSERT_NE(v, kNoVoice) << mixer->lastError();
    EXPECT_TRUE(audio->isPlaying(v));
    EXPECT_EQ(audio->activeVoices(), 1);
    // The 3 s is a ceiling for a slow machine, not the usual cost: the wait returns soon after the
    // voice ends.
    EXPECT_TRUE(endsWithin(v, std::chrono::milliseconds(3000)));
    EXPECT_EQ(audio->activeVoices(), 0);
}

TEST_F(MixerBackend, LoopOutlastsItsClipUntilStopped) {
    VoiceId loop = audio->play(blip, 0.2f, 1.0f, true);
    ASSERT_NE(loop, kNoVoice) << mixer->lastError();
    std::this_thread::sleep_for(std::chrono::milliseconds(250));  // five times the clip
    EXPECT_TRUE(audio->isPlaying(loop));
    audio->setMasterMute(true);
    EXPECT_TRUE(audio->masterMuted());
    EXPECT_TRUE(audio->isPlaying(loop));  // muted, not stopped
    audio->setMasterMute(false);
    audio->stop(loop);
    EXPECT_FALSE(audio->isPlaying(loop));
    audio->stop(loop);  // second stop is a no-op
}

TEST_F(MixerBackend, EachPitchIsConvertedOnceAndStaleIdsAreHarmless) {
    ClipLibrary library;
    // Each voice is stopped as soon as it starts, so the 64 plays do not pile up against the
    // channel limit.
    for (float pitch : {0.5f, 1.0f, 1.7f, 2.0f}) {
        for (const std::string& name : library.names()) {
            VoiceId v = audio->play(*library.get(name), 0.1f, pitch, name == "music");
            ASSERT_NE(v, kNoVoice) << name << ": " << mixer->lastError();
            audio->setVoiceVolume(v, 0.05f);
            audio->stop(v);
            EXPECT_FALSE(audio->isPlaying(v));
        }
    }
    const std::size_t cached = mixer->cachedChunks();
    // Four pitches times 16 clips makes 64 entries: pitch 1 takes an entry too, and stopping a
    // voice does not discard its copy.
    EXPECT_EQ(cached, 4 * library.size());
    audio->play(*library.get("pop"), 1.0f, 1.7f);
    audio->play(*library.get("pop"), 1.0f, 1.7001f);  // same to the ear: same copy
    EXPECT_EQ(mixer->cachedChunks(), cached);

    for (VoiceId stale : {kNoVoice, VoiceId{123456789}}) {
        audio->stop(stale);
        audio->setVoiceVolume(stale, 0.5f);
        EXPECT_FALSE(audio->isPlaying(stale));
    }
    audio->stopAll();
    EXPECT_EQ(audio->activeVoices(), 0);
    // Bad arguments throw, whereas a lack of channels returns kNoVoice, so callers can tell a
    // mistake from a busy mixer.
    EXPECT_THROW(audio->play(blip, 2.0f), std::invalid_argument);
    EXPECT_THROW(audio->play(blip, 1.0f, 0.0f), std::invalid_argument);
}

TEST_F(MixerBackend, ChannelsGrowOnDemandThenExtraPlaysAreDropped) {
    std::vector<VoiceId> voices;
    for (int i = 0; i < MixerAudioBackend::kMaxChannels; ++i) {
        // Looped, because a 50 ms one-shot could end while later voices start, freeing a channel
        // and hiding the limit.
        VoiceId v = audio->play(blip, 0.01f, 1.0f, true);
        ASSERT_NE(v, kNoVoice) << "voice " << i << ": " << mixer->lastError();
        voices.push_back(v);
    }
    EXPECT_EQ(audio->activeVoices(), MixerAudioBackend::kMaxChannels);
    EXPECT_EQ(audio->play(blip), kNoVoice);
    EXPECT_FALSE(mixer->lastError().empty());

    // Freeing one channel lets the next sound in, and the old id stays dead.
    audio->stop(voices[10]);
    // Every other channel is busy, so this sound has to take the freed one; an id that named only
    // the channel would make voices[10] look alive again.
    VoiceId next = audio->play(blip, 0.01f);
    EXPECT_NE(next, kNoVoice);
    EXPECT_FALSE(audio->isPlaying(voices[10]));
    EXPECT_TRUE(audio->isPlaying(next));
}

TEST_F(MixerBackend, OnlyOneMixerMayBeOpenAtOnce) {
    std::string why;
    EXPECT_EQ(MixerAudioBackend::openMixerOrNull(&why), nullptr);
    EXPECT_NE(why.find("already open"), std::string::npos) << why;
    EXPECT_NE(audio->play(blip), kNoVoice);  // the first one is unharmed
}

TEST(MixerOpen, MissingDriverGivesNullAndAReason) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because the setenv below may invalidate the pointer that getenv returned.
    const std::string saved = before ? before : "";
    // Overwrites, unlike the fixture's call, since an earlier test may already have set the driver
    // to "dummy".
    setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
    std::string why;
    std::unique_ptr<AudioBackend> audio = MixerAudioBackend::openMixerOrNull(&why);
    std::unique_ptr<AudioBackend> unexplained = MixerAudioBackend::openMixerOrNull(nullptr);  // caller may not care why
    // The pointer is only tested for null here, which keeps a variable that was unset apart from
    // one that was set but empty.
    if (before) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_EQ(audio, nullptr);
    EXPECT_NE(why.find("SDL audio could not start"), std::string::npos) << why;
    EXPECT_EQ(unexplained, nullptr);
}

}  // namespace
}  // namespace fo
