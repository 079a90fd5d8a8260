// Turns a Recipe into an AudioClip. Every clip the game plays is made here at start-up,
// so no sound files ship with it.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/recipe.hpp"

namespace fo {

enum class ClipKind {
    // Played once: the ends are faded over a couple of milliseconds so even a recipe
    // without an envelope cannot click.
    OneShot,
    // Played back to back with itself: no edge fades, which would dip at every seam; the
    // recipe is responsible for ending where it starts.
    Loop,
};

// Longest sound a recipe may describe. Guards memory against a typo like 300 for 0.3 s.
inline constexpr float kMaxClipSeconds = 30.0f;
// Highest absolute sample a finished clip holds: a little headroom below full scale.
inline constexpr float kPeakCeiling = 0.98f;
// Length of the safety fade at each end of a one-shot.
inline constexpr float kEdgeFadeSeconds = 0.002f;

// Renders, removes any DC offset, fades the edges (one-shots) and scales down only if the
// peak is over kPeakCeiling, so quiet recipes stay quiet. Throws std::invalid_argument
// naming the clip, the node and the bad value if the recipe is malformed.
AudioClip synthesize(const Recipe& recipe, std::string name = "clip", ClipKind kind = ClipKind::OneShot);

// The raw rendered samples, before any finishing. Same validation as synthesize().
std::vector<float> render(const Recipe& recipe);

}  // namespace fo
