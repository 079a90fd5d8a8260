// Plays nothing, remembers everything: the backend for headless runs, the replay dump and
// tests. Voices end when the caller's clock passes their length, so activeVoices() and
// isPlaying() tell the same story a real device would.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_backend.hpp"

namespace fo {

struct PlayRecord {
    double time = 0;  // seconds, from setTime()
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool muted = false;  // master mute was on, so nobody would have heard it
    VoiceId voice = kNoVoice;
    // When stop() or stopAll() cut the voice short (a loop is only ever ended this way);
    // none while it plays or once it ran to its end.
    std::optional<double> stoppedAt;
};

class NullAudioBackend final : public AudioBackend {
public:
    VoiceId play(const AudioClip& clip, float volume = 1.0f, float pitch = 1.0f, bool loop = false) override;
    void stop(VoiceId voice) override;
    void stopAll() override;
    void setVoiceVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;
    void setMasterMute(bool muted) override { muted_ = muted; }
    bool masterMuted() const override { return muted_; }
    int activeVoices() const override { return static_cast<int>(voices_.size()); }
    // Throws std::invalid_argument if the clock runs backwards: voices already ended
    // cannot come back, so the record would lie.
    void setTime(double seconds) override;
    const char* name() const override { return "null"; }

    double time() const { return now_; }
    // The latest plays, oldest first. A long headless run (a soak, a monkey run) keeps only
    // the last kMaxPlays so its memory stays flat.
    static constexpr std::size_t kMaxPlays = 4096;
    const std::deque<PlayRecord>& plays() const { return plays_; }
    void clearPlays() { plays_.clear(); }
    // The current volume of a live voice, or nothing once it has ended.
    std::optional<float> voiceVolume(VoiceId voice) const;

private:
    struct Voice {
        double endTime;  // infinity for loops
        float volume;
    };
    void expire();
    void markStopped(VoiceId voice);

    std::unordered_map<VoiceId, Voice> voices_;
    std::deque<PlayRecord> plays_;
    double now_ = 0;
    bool muted_ = false;
};

}  // namespace fo
