// Changing a clip's pitch by playing it faster or slower: the device has one fixed rate,
// so a pitched voice needs its own resampled copy.
#pragma once

#include <vector>

namespace fo {

// Returns round(n / pitch) samples (at least one) read from `in` at steps of about `pitch`
// with cubic interpolation. With `wrap` the read runs round the end back to the start, so a
// loop stays seamless; without it, the clip is silent beyond its ends.
std::vector<float> resampleForPitch(const std::vector<float>& in, float pitch, bool wrap);

}  // namespace fo
