/*
 * Plays clips and haptic patterns for game code and logs them as it goes. AudioSource reaches
 * playClip through Services::of, keeps the voice that play gets back and uses it later to stop or
 * query the sound; voices from playOneShot are not kept. beginFrame hands the runtime's unscaled
 * time to audio and haptics.
 */
#include "engine/harness/services.hpp"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/core/runtime.hpp"

namespace fo {

VoiceId Services::playClip(Runtime& rt, std::string_view name, float volume, float pitch, bool loop) {
    const AudioClip* clip = clips.get(name);
    if (!clip) {
        rt.log().debug("no sound clip named '" + std::string(name) + "'");
        return kNoVoice;
    }
    // Clamped before the line is formatted, so the log shows the values the backend receives.
    volume = std::clamp(volume, 0.0f, 1.0f);
    pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    char line[160];
    std::snprintf(line, sizeof line, "%.*s volume=%.2f pitch=%.2f%s", static_cast<int>(name.size()), name.data(),
                  volume, pitch, loop ? " loop" : "");
    rt.log().write("sound", line);
    return audio.play(*clip, volume, pitch, loop);
}

void Services::vibrate(Runtime& rt, std::string_view pattern, float seconds, float intensity) {
    char line[160];
    std::snprintf(line, sizeof line, "%.*s %.3fs", static_cast<int>(pattern.size()), pattern.data(), seconds);
    // Logged even when the platform has no haptics.
    rt.log().write("haptic", line);
    if (platform.haptics) platform.haptics->play(pattern, seconds, std::clamp(intensity, 0.0f, 1.0f));
}

void Services::beginFrame(Runtime& rt) {
    audio.setTime(rt.time().unscaledTime);
    if (platform.haptics) platform.haptics->setTime(rt.time().unscaledTime);
}

Services& Services::of(Runtime& rt) {
    if (auto* s = rt.findSystem<Services>()) return *s;
    throw std::logic_error("this runtime has no Services (build it with an Engine)");
}

void AudioSource::awake() {
    if (playOnAwake) play();
}

void AudioSource::play() {
    // The old voice stops even if the source is now muted or has no clip, so voice_ never loses
    // track of a playing loop.
    stop();
    if (mute || clip.empty()) return;
    voice_ = Services::of(runtime()).playClip(runtime(), clip, volume, pitch, loop);
}

void AudioSource::playOneShot(std::string_view name, float volumeScale) {
    if (mute) return;
    Services::of(runtime()).playClip(runtime(), name, volume * volumeScale, pitch, false);
}

void AudioSource::stop() {
    if (voice_ != kNoVoice) {
        // Uses findSystem because Services::of would throw; stop also runs from onDisable.
        if (auto* s = runtime().findSystem<Services>()) s->audio.stop(voice_);
        voice_ = kNoVoice;
    }
}

bool AudioSource::isPlaying() const {
    auto* s = runtime().findSystem<Services>();
    return s && voice_ != kNoVoice && s->audio.isPlaying(voice_);
}

}  // namespace fo
