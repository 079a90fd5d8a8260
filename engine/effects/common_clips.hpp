// The clips every screen uses: a score pop, fades and a blink. Each returns a clip for the
// animator's own object unless given a descendant's path.
#pragma once

#include <string>

#include "engine/effects/animation_clip.hpp"

namespace fo::clips {

// Scale 1 -> peak -> 1 (1.3 over 0.3 s by default): a number that just changed.
AnimationClip pop(std::string name = "Pop", float peak = 1.3f, float duration = 0.3f, std::string path = {});
// Alpha 0 -> 1 and 1 -> 0, leaving the colour itself alone.
AnimationClip fadeIn(std::string name = "FadeIn", float duration = 0.25f, std::string path = {});
AnimationClip fadeOut(std::string name = "FadeOut", float duration = 0.25f, std::string path = {});
// Visible for the first half of each period, hidden for the second; loops.
AnimationClip blink(std::string name = "Blink", float period = 0.5f, std::string path = {});

}  // namespace fo::clips
