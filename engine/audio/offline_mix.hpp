// What a headless run would have sounded like: the recorder's plays mixed offline, each
// clip × its volume started at its play time, through the same master stage as the sound
// device. Tests listen to a match with it, so loudness and clipping are measured on what a
// player hears rather than on the clips alone.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/audio/clip_library.hpp"
#include "engine/audio/null_audio_backend.hpp"

namespace fo {

struct MixRender {
    std::vector<float> sum;            // the voices summed before the master, in clip units
    std::vector<std::int16_t> output;  // the device's 16-bit output after the master
};

// Mono, kSampleRate, covering [from, from + seconds) of the recorder's clock. A play whose
// clip the library lacks, or that was made while muted, adds nothing; a loop runs until it
// was stopped (or to the end of the window); a pitched voice is resampled as the device does.
MixRender renderPlays(const std::deque<PlayRecord>& plays, const ClipLibrary& clips, double from, double seconds);

}  // namespace fo
