/*
 * Simulates playback against a clock the caller moves: play() works out when a voice will end and
 * logs it, and setTime() drops the voices whose end has passed. voices_ holds only live voices,
 * while plays_ keeps the log, and the voice id links the two.
 */
#include "engine/audio/null_audio_backend.hpp"

#include <limits>
#include <stdexcept>
#include <string>

namespace fo {

VoiceId NullAudioBackend::play(const AudioClip& clip, float volume, float pitch, bool loop) {
    checkVolume("NullAudioBackend::play", volume);
    checkPitch("NullAudioBackend::play", pitch);
    const VoiceId id = nextVoiceId();
    // A 2 s clip at pitch 2 started at 10 s ends at 11 s. A loop's infinite end is never reached
    // by a finite clock.
    const double end = loop ? std::numeric_limits<double>::infinity() : now_ + clip.durationSeconds() / pitch;
    voices_.emplace(id, Voice{end, volume});
    plays_.push_back({now_, clip.name(), volume, pitch, loop, muted_, id});
    if (plays_.size() > kMaxPlays) plays_.pop_front();
    return id;
}

void NullAudioBackend::stop(VoiceId voice) {
    // A voice that ran out is already gone from voices_, so its record keeps an empty stoppedAt.
    if (voices_.erase(voice) != 0) markStopped(voice);
}

void NullAudioBackend::stopAll() {
    for (const auto& [id, v] : voices_) markStopped(id);
    voices_.clear();
}

void NullAudioBackend::markStopped(VoiceId voice) {
    // Voices stopped are nearly always recent ones, so the search from the back is short.
    for (auto it = plays_.rbegin(); it != plays_.rend(); ++it) {
        if (it->voice == voice) {
            it->stoppedAt = now_;
            return;
        }
    }
}

void NullAudioBackend::setVoiceVolume(VoiceId voice, float volume) {
    checkVolume("NullAudioBackend::setVoiceVolume", volume);
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = volume;
}

bool NullAudioBackend::isPlaying(VoiceId voice) const { return voices_.count(voice) != 0; }

std::optional<float> NullAudioBackend::voiceVolume(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return std::nullopt;
    return it->second.volume;
}

void NullAudioBackend::setTime(double seconds) {
    checkTime("NullAudioBackend::setTime", seconds);
    if (seconds < now_) {
        throw std::invalid_argument("NullAudioBackend::setTime: time went backwards from " + std::to_string(now_) +
                                    " s to " + std::to_string(seconds) + " s");
    }
    // The clock must move first, since expire() compares against now_. A voice ending exactly now
    // is over.
    now_ = seconds;
    expire();
}

void NullAudioBackend::expire() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        it = now_ >= it->second.endTime ? voices_.erase(it) : std::next(it);
    }
}

}  // namespace fo
