/*
 * Builds ready-made scale and alpha clips from a few keys placed relative to the given duration,
 * validating each before returning it.
 */
#include "engine/effects/common_clips.hpp"

#include <utility>

namespace fo::clips {

AnimationClip pop(std::string name, float peak, float duration, std::string path) {
    AnimationClip c(std::move(name), duration);
    // With the defaults, the keys are scale 1 at 0 s, 1.3 at 0.15 s and 1 at 0.3 s.
    c.scale({{0, {1, 1}}, {duration * 0.5f, {peak, peak}}, {duration, {1, 1}}}, std::move(path));
    c.validate();
    return c;
}

AnimationClip fadeIn(std::string name, float duration, std::string path) {
    AnimationClip c(std::move(name), duration);
    c.alpha({{0, 0.0f}, {duration, 1.0f}}, std::move(path));
    c.validate();
    return c;
}

AnimationClip fadeOut(std::string name, float duration, std::string path) {
    AnimationClip c(std::move(name), duration);
    c.alpha({{0, 1.0f}, {duration, 0.0f}}, std::move(path));
    c.validate();
    return c;
}

AnimationClip blink(std::string name, float period, std::string path) {
    AnimationClip c(std::move(name), period, true);
    // Stepped keys hold their value, so a 0.5 s period shows alpha 1 until 0.25 s, then 0 until
    // the loop restarts.
    c.alpha({{0, 1.0f}, {period * 0.5f, 0.0f}}, std::move(path), Interpolation::Stepped);
    c.validate();
    return c;
}

}  // namespace fo::clips
