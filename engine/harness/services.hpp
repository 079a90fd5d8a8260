// The services a game reaches from any component: the preference store, audio, clips and
// the platform (haptics, links, reachability). Installed by the Engine as a system, so
// `Services::of(runtime())` finds them.
#pragma once

#include <string_view>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/clip_library.hpp"
#include "engine/core/component.hpp"
#include "engine/core/system.hpp"
#include "engine/platform/platform_services.hpp"
#include "engine/store/pref_store.hpp"

namespace fo {

class Runtime;

class Services : public System {
public:
    Services(PrefStore& prefs, AudioBackend& audio, ClipLibrary& clips, PlatformServices& platform)
        : prefs(prefs), audio(audio), clips(clips), platform(platform) {}

    PrefStore& prefs;
    AudioBackend& audio;
    ClipLibrary& clips;
    PlatformServices& platform;
    // What became of the preferences file, for the game to show the player once (it clears
    // this when shown); empty when all is well.
    std::string storeNotice;

    // Plays a clip by name and records it in the run's "sound" log. An unknown clip plays
    // nothing and leaves one debug line. Returns the voice (kNoVoice when nothing played).
    VoiceId playClip(Runtime& rt, std::string_view name, float volume = 1, float pitch = 1, bool loop = false);
    // Plays a haptic pattern and records it in the "haptic" log.
    void vibrate(Runtime& rt, std::string_view pattern, float seconds, float intensity = 1);

    void beginFrame(Runtime& rt) override;

    // Throws std::logic_error when the runtime was not built by an Engine: a programming
    // error that tests catch, never a player's.
    static Services& of(Runtime& rt);
};

// An audio source on an object: one clip with volume, pitch, loop and mute.
class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1, pitch = 1;
    bool loop = false, mute = false, playOnAwake = false;

    void play();
    void playOneShot(std::string_view name, float volumeScale = 1);
    void stop();
    bool isPlaying() const;

    void awake() override;
    void onDisable() override { stop(); }
    void inspect(Inspector& out) const override { out.field("clip", clip).field("isPlaying", isPlaying()); }

private:
    VoiceId voice_ = kNoVoice;
};

}  // namespace fo
