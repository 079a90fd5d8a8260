/*
 * Tests the silent backend, whose clock moves only when setTime() is called, so an hour of
 * playback passes without waiting. The usual order is to set the clock, play, move the clock on
 * and then ask which voices remain. Each test starts with a new backend at its own clock, but
 * voice ids keep rising across backends, so the tests compare ids with each other rather than with
 * fixed numbers.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/audio/null_audio_backend.hpp"
#include "engine/audio/synth.hpp"

namespace fo {
namespace {

class NullBackend : public ::testing::Test {
protected:
    // At exactly one second long, the clip makes a voice's expected life simply 1 / pitch.
    NullBackend() : oneSecond(synthesize(tone(Wave::Sine, 440, 1.0f), "one_second")) {}
    AudioClip oneSecond;
    NullAudioBackend audio;
};

TEST_F(NullBackend, RecordsEveryPlayAtTheCallersTime) {
    audio.setTime(2.5);
    VoiceId a = audio.play(oneSecond, 0.8f, 1.25f, false);
    audio.setMasterMute(true);
    audio.setTime(3.0);
    VoiceId b = audio.play(oneSecond, 0.3f, 1.0f, true);

    ASSERT_EQ(audio.plays().size(), 2u);
    const PlayRecord& first = audio.plays()[0];
    EXPECT_EQ(first.time, 2.5);
    EXPECT_EQ(first.clip, "one_second");
    EXPECT_EQ(first.volume, 0.8f);
    EXPECT_EQ(first.pitch, 1.25f);
    EXPECT_FALSE(first.loop);
    // Mute is recorded as it stood at the moment of the play, so switching it on afterwards leaves
    // this earlier record alone.
    EXPECT_FALSE(first.muted);
    EXPECT_EQ(first.voice, a);
    const PlayRecord& second = audio.plays()[1];
    EXPECT_EQ(second.time, 3.0);
    EXPECT_TRUE(second.loop);
    EXPECT_TRUE(second.muted);
    EXPECT_EQ(second.voice, b);
    // Muted voices still run, so unmuting brings the loop back.
    EXPECT_TRUE(audio.isPlaying(b));
}

TEST_F(NullBackend, VoicesEndAfterTheirLengthDividedByPitch) {
    struct Case {
        float pitch;
        double lasts;
    };
    // At pitch 2 the voice starts at 10 and ends at 10.5, so it is checked at 10.49 and 10.51.
    // Starting at 10 rather than 0 also shows that its life is counted from the play, not from the
    // clock's origin.
    for (Case c : {Case{1.0f, 1.0}, Case{2.0f, 0.5}, Case{0.5f, 2.0}}) {
        SCOPED_TRACE(c.pitch);
        NullAudioBackend fresh;
        fresh.setTime(10.0);
        VoiceId v = fresh.play(oneSecond, 1.0f, c.pitch);
        fresh.setTime(10.0 + c.lasts - 0.01);
        EXPECT_TRUE(fresh.isPlaying(v));
        EXPECT_EQ(fresh.activeVoices(), 1);
        fresh.setTime(10.0 + c.lasts + 0.01);
        EXPECT_FALSE(fresh.isPlaying(v));
        EXPECT_EQ(fresh.activeVoices(), 0);
    }
}

TEST_F(NullBackend, LoopsPlayUntilStopped) {
    VoiceId loop = audio.play(oneSecond, 1.0f, 2.0f, true);
    VoiceId once = audio.play(oneSecond);
    audio.setTime(3600.0);
    EXPECT_TRUE(audio.isPlaying(loop));
    EXPECT_FALSE(audio.isPlaying(once));
    EXPECT_EQ(audio.activeVoices(), 1);
    audio.stop(loop);
    EXPECT_FALSE(audio.isPlaying(loop));
    EXPECT_EQ(audio.activeVoices(), 0);
}

TEST_F(NullBackend, StaleAndUnknownIdsAreHarmless) {
    VoiceId ended = audio.play(oneSecond);
    VoiceId stopped = audio.play(oneSecond);
    VoiceId live = audio.play(oneSecond, 0.5f, 1.0f, true);
    audio.stop(stopped);
    // Moves past the one-second clip, so the first voice has ended by itself; the second was
    // stopped by hand and the third loops on.
    audio.setTime(5.0);

    for (VoiceId stale : {kNoVoice, ended, stopped, VoiceId{999999999}}) {
        audio.stop(stale);
        audio.setVoiceVolume(stale, 0.2f);
        EXPECT_FALSE(audio.isPlaying(stale));
        EXPECT_FALSE(audio.voiceVolume(stale).has_value());
    }
    EXPECT_TRUE(audio.isPlaying(live));
    // Still 0.5, which proves that none of the 0.2 volumes sent to stale ids landed on the live
    // voice.
    EXPECT_EQ(audio.voiceVolume(live), 0.5f);
    audio.setVoiceVolume(live, 0.9f);
    EXPECT_EQ(audio.voiceVolume(live), 0.9f);
}

TEST_F(NullBackend, IdsAreNeverReusedEvenAcrossBackends) {
    std::vector<VoiceId> seen;
    for (int i = 0; i < 3; ++i) seen.push_back(audio.play(oneSecond));
    audio.stopAll();
    EXPECT_EQ(audio.activeVoices(), 0);
    // Exists alongside the first backend, so a counter kept in each object would start again and
    // repeat ids.
    NullAudioBackend fallback;
    for (int i = 0; i < 3; ++i) seen.push_back(fallback.play(oneSecond));
    // The strict rise is also checked across the join, where the fallback's first id must exceed
    // the last one from the original backend.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
    EXPECT_NE(seen.front(), kNoVoice);
}

TEST_F(NullBackend, AlongRunKeepsOnlyTheLatestPlays) {
    // A soak or a monkey run plays sounds for hours; the record must not grow with it.
    const std::size_t extra = 10;
    // Play i happens at time i, so the times identify the survivors: the ten oldest, 0 to 9, are
    // dropped, leaving 10 at the front and kMaxPlays + 9 at the back.
    for (std::size_t i = 0; i < NullAudioBackend::kMaxPlays + extra; ++i) {
        audio.setTime(double(i));
        audio.play(oneSecond);
    }
    ASSERT_EQ(audio.plays().size(), NullAudioBackend::kMaxPlays);
    EXPECT_EQ(audio.plays().front().time, double(extra));
    EXPECT_EQ(audio.plays().back().time, double(NullAudioBackend::kMaxPlays + extra - 1));
}

TEST_F(NullBackend, RejectsOutOfRangeArgumentsByName) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float volume, pitch;
        const char* mentions;
    };
    // NaN needs its own cases because it compares false with both ends of a range, so a plain
    // "below or above" test would let it through. Pitch 100 shows that pitch has an upper limit as
    // well.
    for (Case c : {Case{-0.1f, 1, "volume"}, Case{1.5f, 1, "volume"}, Case{nan, 1, "volume"}, Case{1, 0, "pitch"},
                   Case{1, -1, "pitch"}, Case{1, nan, "pitch"}, Case{1, 100, "pitch"}}) {
        try {
            audio.play(oneSecond, c.volume, c.pitch);
            ADD_FAILURE() << "accepted volume " << c.volume << " pitch " << c.pitch;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
    // A rejected play must leave no record, so the arguments have to be checked before anything is
    // stored.
    EXPECT_TRUE(audio.plays().empty());
    VoiceId v = audio.play(oneSecond);
    EXPECT_THROW(audio.setVoiceVolume(v, 2.0f), std::invalid_argument);
}

TEST_F(NullBackend, ClockMayNotRunBackwardsOrBreak) {
    audio.setTime(4.0);
    EXPECT_THROW(audio.setTime(3.9), std::invalid_argument);
    // NaN is not less than the current time, so a check for running backwards alone would accept
    // it; infinity would leave no later finite time to move to.
    EXPECT_THROW(audio.setTime(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(audio.setTime(std::numeric_limits<double>::infinity()), std::invalid_argument);
    // Each rejected call leaves the clock where it was.
    EXPECT_EQ(audio.time(), 4.0);
    audio.setTime(4.0);  // standing still is fine: two frames can share a timestamp
}

}  // namespace
}  // namespace fo
