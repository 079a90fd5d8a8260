// What the game plays sounds through. The real device (MixerAudioBackend) and the headless
// recorder (NullAudioBackend) behave the same from the caller's side, so games and tests
// never need to know which one they have.
#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.hpp"

namespace fo {

// Identifies one playing instance of a clip. Ids are never reused within a run, so holding
// on to a stale id is harmless: every call with it is a no-op.
using VoiceId = std::uint64_t;
// Returned when nothing could be played (e.g. every mixer channel is busy).
inline constexpr VoiceId kNoVoice = 0;

// Pitch is a playback-rate factor; outside this range a resampled copy would be either
// absurdly long or a handful of samples.
inline constexpr float kMinPitch = 1.0f / 16.0f;
inline constexpr float kMaxPitch = 16.0f;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // volume in 0..1, pitch in [kMinPitch, kMaxPitch] (2 = an octave up and half as long).
    // A looping voice plays until stopped. Throws std::invalid_argument for values out of
    // range. While muted the voice still plays (silently), so loops resume on unmute.
    virtual VoiceId play(const AudioClip& clip, float volume = 1.0f, float pitch = 1.0f, bool loop = false) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void stopAll() = 0;
    virtual void setVoiceVolume(VoiceId voice, float volume) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
    virtual void setMasterMute(bool muted) = 0;
    virtual bool masterMuted() const = 0;
    virtual int activeVoices() const = 0;
    // The game clock in seconds, once a frame. The recorder times plays and ends voices by
    // it; a real device keeps its own time and only checks the value.
    virtual void setTime(double seconds) = 0;
    // Short name for logs: "null" or "sdl_mixer".
    virtual const char* name() const = 0;

protected:
    // Shared argument checks, so both backends reject the same things with the same words.
    static void checkVolume(const char* who, float volume);
    static void checkPitch(const char* who, float pitch);
    static void checkTime(const char* who, double seconds);
    // Process-wide counter: even a fallback backend created later never hands out an id
    // that an earlier one did.
    static VoiceId nextVoiceId();
};

}  // namespace fo
