/*
 * Mixes recorded plays into one mono window: each audible play is resampled if pitched, added into
 * a float sum at its offset, and the finished sum goes through the master stage sample by sample.
 */
#include "engine/audio/offline_mix.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/audio/master_bus.hpp"
#include "engine/audio/resample.hpp"

namespace fo {

namespace {

// Negative times clamp to 0 before the unsigned cast, so a voice stopped before the window gets an
// end of 0 and adds nothing.
std::size_t toSample(double seconds) { return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kSampleRate)); }

// One voice's samples added into `sum`, which starts at `from` on the recorder's clock.
void addVoice(std::vector<float>& sum, const std::vector<float>& pcm, const PlayRecord& play, double from) {
    const double startOffset = play.time - from;  // negative: the voice began before the window
    const double end = play.stoppedAt ? *play.stoppedAt - from : static_cast<double>(sum.size()) / kSampleRate;
    const std::size_t last = std::min(sum.size(), toSample(end));
    // Kept signed: for a play at 9 s and a window from 10 s, start is -kSampleRate, so i = 0 reads
    // the clip one second in.
    const long long start = std::llround(startOffset * kSampleRate);
    for (std::size_t i = static_cast<std::size_t>(std::max(0LL, start)); i < last; ++i) {
        const long long k = static_cast<long long>(i) - start;
        std::size_t at = static_cast<std::size_t>(k);
        if (play.loop) at %= pcm.size();
        else if (at >= pcm.size()) break;
        sum[i] += pcm[at] * play.volume;
    }
}

}  // namespace

MixRender renderPlays(const std::deque<PlayRecord>& plays, const ClipLibrary& clips, double from, double seconds) {
    MixRender r;
    r.sum.assign(toSample(seconds), 0.0f);
    // The device keeps one converted copy per clip and pitch; so does this.
    std::map<std::tuple<const AudioClip*, float, bool>, std::vector<float>> pitched;
    for (const PlayRecord& play : plays) {
        const AudioClip* clip = clips.get(play.clip);
        if (!clip || play.muted) continue;
        const std::vector<float>* pcm = &clip->samples();
        if (play.pitch != 1.0f) {
            const auto key = std::make_tuple(clip, play.pitch, play.loop);
            auto it = pitched.find(key);
            if (it == pitched.end()) it = pitched.emplace(key, resampleForPitch(clip->samples(), play.pitch, play.loop)).first;
            pcm = &it->second;
        }
        addVoice(r.sum, *pcm, play, from);
    }
    r.output.reserve(r.sum.size());
    // Runs after all voices are added, because the master stage must see their total and not each
    // voice alone.
    for (float s : r.sum) r.output.push_back(master::outputSample(s));
    return r;
}

}  // namespace fo
