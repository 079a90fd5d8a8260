/*
 * Turns clips into chunks in the device's own format, plays them on SDL_mixer channels and
 * remembers which voice owns which channel. play() takes a chunk from the cache, finds an idle
 * channel, starts it and records the new id in both voices_ and channelVoice_. No callback reports
 * the end of a sound: a finished voice stays in the tables until its channel is reused or it is
 * stopped, so queries ask voiceLive() instead of trusting voices_. channelVoice_ and channelChunk_
 * are indexed by channel number and must grow together.
 */
#include "engine/audio/mixer_audio_backend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <stdexcept>

#include "engine/audio/master_bus.hpp"
#include "engine/audio/resample.hpp"

namespace fo {

namespace {

// SDL_mixer's channels are process-wide, so two backends would fight over them.
bool g_mixerOpen = false;

constexpr int kDeviceChunkFrames = 512;  // ~12 ms at 44.1 kHz: taps must sound immediate

void setWhy(std::string* why, std::string text) {
    if (why) *why = std::move(text);
}

// SDL_mixer sums its channels into the device buffer and hands it to this pass; the
// limiter needs that sum in 16-bit, which is why the device format is never left to vary.
void masterPass(void*, Uint8* stream, int len) {
    // len counts bytes across all channels, so a stereo chunk of 512 frames arrives as 2048 bytes
    // and is passed on as 1024 samples. SDL_mixer calls this from the audio thread, so it must
    // stay quick and not touch the backend's tables.
    master::processInt16(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(len) / sizeof(std::int16_t));
}

// Our mono float PCM, at the master's headroom, -> the device's rate and channels.
std::vector<std::uint8_t> toDeviceFormat(std::vector<float> mono, int rate, Uint16 format, int channels) {
    // mono was taken by value, so the scaling never reaches the clip's own samples.
    for (float& s : mono) s *= master::kHeadroom;
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, 1, kSampleRate, format,
                                                 static_cast<Uint8>(channels), rate);
    if (!stream) throw std::runtime_error(std::string("audio conversion unavailable: ") + SDL_GetError());
    std::vector<std::uint8_t> out;
    const int inBytes = static_cast<int>(mono.size() * sizeof(float));
    // The flush makes the stream give up the samples its resampler still holds back; without it
    // the tail of the sound could be missing.
    if (SDL_AudioStreamPut(stream, mono.data(), inBytes) == 0 && SDL_AudioStreamFlush(stream) == 0) {
        out.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
        const int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
        // A failed read returns a negative count, which becomes an empty buffer here and so ends
        // in the throw below, after the stream has been freed.
        out.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    SDL_FreeAudioStream(stream);
    if (out.empty()) throw std::runtime_error(std::string("audio conversion produced nothing: ") + SDL_GetError());
    return out;
}

}  // namespace

std::unique_ptr<AudioBackend> MixerAudioBackend::openMixerOrNull(std::string* why) {
    if (g_mixerOpen) {
        setWhy(why, "an SDL_mixer device is already open in this process");
        return nullptr;
    }
    // From here on, each failure undoes the steps that succeeded before it, so a null return
    // leaves no audio subsystem reference or open device behind.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        setWhy(why, std::string("SDL audio could not start: ") + SDL_GetError());
        return nullptr;
    }
    // Rate and channels may follow the device; the format stays 16-bit for the master pass
    // (SDL converts behind the scenes where the hardware wants something else).
    constexpr int kAllowedChanges = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kDeviceChunkFrames, nullptr, kAllowedChanges) != 0) {
        setWhy(why, std::string("no audio device could be opened: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Mix_QuerySpec returns how many times the device is open, so 0 means failure. The format is
    // checked again because masterPass() reads the buffer as 16-bit samples.
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || rate <= 0 || channels <= 0 || format != AUDIO_S16SYS) {
        setWhy(why, std::string("the audio device reported no usable format: ") + Mix_GetError());
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<AudioBackend>(new MixerAudioBackend(rate, format, channels));
}

MixerAudioBackend::MixerAudioBackend(int rate, std::uint16_t format, int channels)
    : deviceRate_(rate), deviceFormat_(format), deviceChannels_(channels) {
    g_mixerOpen = true;
    Mix_SetPostMix(masterPass, nullptr);
    // SDL_mixer answers with the number of channels it really has, and the tables are sized by
    // that instead of by the request.
    const int got = Mix_AllocateChannels(kInitialChannels);
    channelVoice_.assign(static_cast<std::size_t>(got), kNoVoice);
    channelChunk_.assign(static_cast<std::size_t>(got), nullptr);
}

MixerAudioBackend::~MixerAudioBackend() {
    // The order matters: playback stops before the chunks are freed, and the chunks go before the
    // PCM they point into, which cache_.clear() releases. The open flag falls last, so another
    // backend can only open once the device is closed.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [key, entry] : cache_) Mix_FreeChunk(entry.chunk);
    cache_.clear();
    Mix_AllocateChannels(0);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_mixerOpen = false;
}

Mix_Chunk* MixerAudioBackend::chunkFor(const AudioClip& clip, float pitch, bool loop) {
    // Rounds to thousandths: 0.9376 becomes 938, and 1.0004 becomes 1000, which shares the
    // unpitched copy.
    const long pitchKey = std::lround(static_cast<double>(pitch) * 1000.0);
    const ChunkKey key{clip.serial(), pitchKey, loop};
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        CachedChunk entry;
        // Resampling uses the rounded pitch, so the cached copy does not depend on which request
        // happened to create it.
        const float quantised = static_cast<float>(pitchKey) / 1000.0f;
        entry.pcm = pitchKey == 1000 ? toDeviceFormat(clip.samples(), deviceRate_, deviceFormat_, deviceChannels_)
                                     : toDeviceFormat(resampleForPitch(clip.samples(), quantised, loop), deviceRate_,
                                                      deviceFormat_, deviceChannels_);
        // The chunk points straight into entry.pcm. Moving the entry into the map keeps the
        // vector's buffer where it is, but resizing pcm later would leave the chunk dangling.
        entry.chunk = Mix_QuickLoad_RAW(entry.pcm.data(), static_cast<Uint32>(entry.pcm.size()));
        if (!entry.chunk) throw std::runtime_error(std::string("Mix_QuickLoad_RAW failed: ") + Mix_GetError());
        it = cache_.emplace(key, std::move(entry)).first;
        evictIdleChunks();
    }
    // Stamps start at 1, which keeps 0 free to mark a new entry. The iterator survives the
    // eviction above because erasing from a map only invalidates the erased element.
    it->second.lastUse = ++useCounter_;
    return it->second.chunk;
}

// channelChunk_ still names a chunk after it has finished, so a match counts only while the
// channel is playing.
bool MixerAudioBackend::chunkInUse(const Mix_Chunk* chunk) const {
    for (std::size_t ch = 0; ch < channelChunk_.size(); ++ch) {
        if (channelChunk_[ch] == chunk && Mix_Playing(static_cast<int>(ch))) return true;
    }
    return false;
}

void MixerAudioBackend::evictIdleChunks() {
    while (cache_.size() > kMaxCachedChunks) {
        auto oldest = cache_.end();
        for (auto it = cache_.begin(); it != cache_.end(); ++it) {
            // The chunk just added has lastUse 0 until chunkFor() stamps it; never evict it.
            if (it->second.lastUse == 0 || chunkInUse(it->second.chunk)) continue;
            if (oldest == cache_.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
        }
        if (oldest == cache_.end()) return;  // everything is playing: allow the overshoot
        // Idle channels may still name this chunk; clearing them keeps freed addresses out of the
        // table.
        for (auto& c : channelChunk_) {
            if (c == oldest->second.chunk) c = nullptr;
        }
        Mix_FreeChunk(oldest->second.chunk);
        cache_.erase(oldest);
    }
}

int MixerAudioBackend::freeChannel() {
    for (std::size_t ch = 0; ch < channelVoice_.size(); ++ch) {
        if (!Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
    }
    // Every channel is busy, so the pool doubles: with 16 in use it asks for 32 and returns 16,
    // the first new index. The max() lets a pool of zero grow too.
    const int have = static_cast<int>(channelVoice_.size());
    if (have >= kMaxChannels) return -1;
    const int got = Mix_AllocateChannels(std::min(kMaxChannels, std::max(1, have * 2)));
    if (got <= have) return -1;
    channelVoice_.resize(static_cast<std::size_t>(got), kNoVoice);
    channelChunk_.resize(static_cast<std::size_t>(got), nullptr);
    return have;
}

// Maps 0..1 onto SDL_mixer's scale, so 0.5 gives 64 of 128. Mute acts only on the channel; the
// voice keeps its requested volume for when mute is lifted.
void MixerAudioBackend::applyVolume(int channel, float volume) const {
    Mix_Volume(channel, muted_ ? 0 : static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

// Mix_Playing() speaks only for the channel, so the id comparison ties the answer to this voice.
bool MixerAudioBackend::voiceLive(VoiceId id, const Voice& v) const {
    return channelVoice_[static_cast<std::size_t>(v.channel)] == id && Mix_Playing(v.channel);
}

VoiceId MixerAudioBackend::play(const AudioClip& clip, float volume, float pitch, bool loop) {
    checkVolume("MixerAudioBackend::play", volume);
    checkPitch("MixerAudioBackend::play", pitch);
    Mix_Chunk* chunk = nullptr;
    try {
        chunk = chunkFor(clip, pitch, loop);
    } catch (const std::runtime_error& e) {
        // A conversion failure loses one sound, never the match.
        lastError_ = "'" + clip.name() + "' could not be prepared: " + e.what();
        return kNoVoice;
    }
    const int ch = freeChannel();
    if (ch < 0) {
        lastError_ = "all " + std::to_string(kMaxChannels) + " channels are busy; '" + clip.name() + "' dropped";
        return kNoVoice;
    }
    const auto slot = static_cast<std::size_t>(ch);
    voices_.erase(channelVoice_[slot]);  // that voice has finished; its id must now read as stopped
    // Set before the start, so the first buffer is not mixed at the level the channel's previous
    // voice left.
    applyVolume(ch, volume);
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
        channelVoice_[slot] = kNoVoice;
        lastError_ = std::string("Mix_PlayChannel failed for '") + clip.name() + "': " + Mix_GetError();
        return kNoVoice;
    }
    // The id is drawn only after SDL_mixer accepted the sound, so a refused play uses none up.
    const VoiceId id = nextVoiceId();
    channelVoice_[slot] = id;
    channelChunk_[slot] = chunk;
    voices_.emplace(id, Voice{ch, volume});
    return id;
}

void MixerAudioBackend::stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (voiceLive(voice, it->second)) Mix_HaltChannel(it->second.channel);
    // A voice found in voices_ still owns its slot, because play() erases the old owner before
    // reusing a channel. This cannot clear another voice's entry.
    channelVoice_[static_cast<std::size_t>(it->second.channel)] = kNoVoice;
    voices_.erase(it);
}

void MixerAudioBackend::stopAll() {
    Mix_HaltChannel(-1);
    voices_.clear();
    std::fill(channelVoice_.begin(), channelVoice_.end(), kNoVoice);
}

void MixerAudioBackend::setVoiceVolume(VoiceId voice, float volume) {
    checkVolume("MixerAudioBackend::setVoiceVolume", volume);
    auto it = voices_.find(voice);
    if (it == voices_.end() || !voiceLive(voice, it->second)) return;
    it->second.volume = volume;
    applyVolume(it->second.channel, volume);
}

bool MixerAudioBackend::isPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && voiceLive(voice, it->second);
}

// Muted voices keep running, so lifting the mute brings them back partway through. Voices started
// meanwhile get the same treatment through applyVolume().
void MixerAudioBackend::setMasterMute(bool muted) {
    muted_ = muted;
    for (const auto& [id, v] : voices_) {
        if (voiceLive(id, v)) applyVolume(v.channel, v.volume);
    }
}

int MixerAudioBackend::activeVoices() const {
    int n = 0;
    // Counts instead of returning voices_.size(), which may include voices that have finished.
    for (const auto& [id, v] : voices_) n += voiceLive(id, v) ? 1 : 0;
    return n;
}

void MixerAudioBackend::setTime(double seconds) {
    // The device runs on its own clock; the value is only checked so a broken game clock is
    // caught the same way whichever backend is in use.
    checkTime("MixerAudioBackend::setTime", seconds);
}

}  // namespace fo
