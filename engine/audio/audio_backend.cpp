/*
 * Rejects bad volumes, pitches and times with a message that opens with the caller's name, and
 * numbers the voices from one counter.
 */
#include "engine/audio/audio_backend.hpp"

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <string>

namespace fo {

void AudioBackend::checkVolume(const char* who, float volume) {
    // NaN compares false with both bounds, so the range tests alone would let it through.
    if (!std::isfinite(volume) || volume < 0 || volume > 1) {
        throw std::invalid_argument(std::string(who) + ": volume " + std::to_string(volume) + " is outside 0..1");
    }
}

void AudioBackend::checkPitch(const char* who, float pitch) {
    if (!std::isfinite(pitch) || pitch < kMinPitch || pitch > kMaxPitch) {
        throw std::invalid_argument(std::string(who) + ": pitch " + std::to_string(pitch) + " is outside " +
                                    std::to_string(kMinPitch) + ".." + std::to_string(kMaxPitch));
    }
}

void AudioBackend::checkTime(const char* who, double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        throw std::invalid_argument(std::string(who) + ": time " + std::to_string(seconds) +
                                    " s is not a finite value >= 0");
    }
}

VoiceId AudioBackend::nextVoiceId() {
    // Counting starts at kNoVoice and steps before returning, so the first id is 1 and 0 is never
    // given to a voice. The atomic keeps ids distinct across threads.
    static std::atomic<VoiceId> counter{kNoVoice};
    return ++counter;
}

}  // namespace fo
