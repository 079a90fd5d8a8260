/*
 * Remembers the voice of each one-shot it starts and asks the audio service which of them still
 * sound. Ended voices are dropped whenever isPlaying runs, including from playOnce.
 */
#include "game/feedback/effect_source.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"
#include "engine/harness/services.hpp"

namespace fo::game {

bool EffectSource::playOnce(const SoundClip& clip) {
    VoiceId v = Services::of(runtime()).playClip(runtime(), clip.name, clip.volume, clip.pitch, false);
    if (v == kNoVoice) return false;
    // Drop the voices that ended, so the list stays as long as what is audible.
    isPlaying();
    voices_.push_back(v);
    return true;
}

// Const but not read-only: it prunes the mutable voice list. Without the services it reports false
// and leaves the list alone.
bool EffectSource::isPlaying() const {
    auto* s = runtime().findSystem<Services>();
    if (!s) return false;
    std::erase_if(voices_, [s](VoiceId v) { return !s->audio.isPlaying(v); });
    return !voices_.empty();
}

void EffectSource::stop() {
    if (auto* s = runtime().findSystem<Services>())
        for (VoiceId v : voices_) s->audio.stop(v);
    voices_.clear();
}

void EffectSource::inspect(Inspector& out) const { out.field("isPlaying", isPlaying()); }

}  // namespace fo::game
