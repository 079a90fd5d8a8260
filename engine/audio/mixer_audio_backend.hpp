// Plays clips on the real sound device through SDL2_mixer. Each (clip, pitch) pair is
// resampled and converted to the device format once and kept, so a sound hammered every
// frame costs nothing after its first play. Copies are made at the master's headroom and
// the summed buffer goes through its limiter (master_bus.hpp) before the speaker.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.hpp"

struct Mix_Chunk;

namespace fo {

class MixerAudioBackend final : public AudioBackend {
public:
    // Opens the default device. If there is none (or SDL audio cannot start, or a mixer is
    // already open in this process) returns null and puts the reason in *why, so the caller
    // can fall back to NullAudioBackend with one log line. Never throws for a missing device.
    static std::unique_ptr<AudioBackend> openMixerOrNull(std::string* why);

    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // Returns kNoVoice (and sets lastError()) if every channel up to kMaxChannels is busy,
    // the clip cannot be converted for the device, or SDL_mixer refuses.
    VoiceId play(const AudioClip& clip, float volume = 1.0f, float pitch = 1.0f, bool loop = false) override;
    void stop(VoiceId voice) override;
    void stopAll() override;
    void setVoiceVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;
    void setMasterMute(bool muted) override;
    bool masterMuted() const override { return muted_; }
    int activeVoices() const override;
    void setTime(double seconds) override;
    const char* name() const override { return "sdl_mixer"; }

    // Channels start small and double on demand up to this many at once.
    static constexpr int kInitialChannels = 16;
    static constexpr int kMaxChannels = 64;
    // Converted copies kept; the least recently played idle one goes first beyond this.
    static constexpr std::size_t kMaxCachedChunks = 96;

    int deviceRate() const { return deviceRate_; }
    int deviceChannels() const { return deviceChannels_; }
    std::size_t cachedChunks() const { return cache_.size(); }
    // Why the last play() returned kNoVoice, for the caller's log.
    const std::string& lastError() const { return lastError_; }

private:
    MixerAudioBackend(int rate, std::uint16_t format, int channels);

    // Pitch is keyed in thousandths: a random 0.9..1.1 pitch per hit would otherwise fill
    // the cache with copies nobody can tell apart.
    using ChunkKey = std::tuple<std::uint64_t, long, bool>;
    struct CachedChunk {
        std::vector<std::uint8_t> pcm;  // owned here: Mix_QuickLoad_RAW only borrows it
        Mix_Chunk* chunk = nullptr;
        std::uint64_t lastUse = 0;
    };
    struct Voice {
        int channel;
        float volume;
    };

    Mix_Chunk* chunkFor(const AudioClip& clip, float pitch, bool loop);
    void evictIdleChunks();
    bool chunkInUse(const Mix_Chunk* chunk) const;
    int freeChannel();
    void applyVolume(int channel, float volume) const;
    bool voiceLive(VoiceId id, const Voice& v) const;

    int deviceRate_;
    std::uint16_t deviceFormat_;
    int deviceChannels_;
    bool muted_ = false;
    std::uint64_t useCounter_ = 0;
    std::string lastError_;

    std::map<ChunkKey, CachedChunk> cache_;
    std::unordered_map<VoiceId, Voice> voices_;
    // Who owns each allocated mixer channel, and what it last started playing.
    std::vector<VoiceId> channelVoice_;
    std::vector<const Mix_Chunk*> channelChunk_;
};

}  // namespace fo
