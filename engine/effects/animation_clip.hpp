// Animation clips: keyframed tracks over an object's (or a descendant's) local pose, colour
// and active flag, plus named events at moments of the clip.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"

namespace fo {

enum class AnimatedProperty {
    LocalPosition,   // x, y (z is left alone: flat games use it for nothing an animation moves)
    LocalRotationZ,  // degrees
    LocalScale,      // x, y
    Color,           // the whole colour of a ColorTarget or Renderer2D
    Alpha,           // only the alpha, so a fade keeps whatever tint the object has
    Active,          // the object's active flag; always stepped
};

enum class Interpolation { Linear, Stepped };

// Up to four channels; each property reads the ones it needs.
struct AnimValue {
    float x = 0, y = 0, z = 0, w = 0;

    static constexpr AnimValue of(float v) { return {v, 0, 0, 0}; }
    static constexpr AnimValue of(Vec2 v) { return {v.x, v.y, 0, 0}; }
    static constexpr AnimValue of(Color c) { return {c.r, c.g, c.b, c.a}; }
    static constexpr AnimValue of(bool b) { return {b ? 1.0f : 0.0f, 0, 0, 0}; }
    constexpr Vec2 vec2() const { return {x, y}; }
    constexpr Color color() const { return {x, y, z, w}; }
    constexpr bool flag() const { return x > 0.5f; }
    static constexpr AnimValue lerp(AnimValue a, AnimValue b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    constexpr bool operator==(const AnimValue&) const = default;
};

struct Keyframe {
    float time = 0;
    AnimValue value;
};

struct AnimationTrack {
    std::string path;  // empty: the animator's own object; else a descendant, "Body/Face"
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<Keyframe> keys;  // ascending time

    // Holds the first key before it and the last key after it.
    AnimValue sample(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // ascending time; equal times keep the order added

    AnimationClip() = default;
    AnimationClip(std::string name_, float length_, bool loop_ = false)
        : name(std::move(name_)), length(length_), loop(loop_) {}

    // Builders, so a clip reads as one expression. `path` names a descendant.
    AnimationClip& position(std::initializer_list<std::pair<float, Vec2>> keys, std::string path = {},
                            Interpolation interpolation = Interpolation::Linear);
    AnimationClip& rotation(std::initializer_list<std::pair<float, float>> keys, std::string path = {},
                            Interpolation interpolation = Interpolation::Linear);
    AnimationClip& scale(std::initializer_list<std::pair<float, Vec2>> keys, std::string path = {},
                         Interpolation interpolation = Interpolation::Linear);
    AnimationClip& color(std::initializer_list<std::pair<float, fo::Color>> keys, std::string path = {},
                         Interpolation interpolation = Interpolation::Linear);
    AnimationClip& alpha(std::initializer_list<std::pair<float, float>> keys, std::string path = {},
                         Interpolation interpolation = Interpolation::Linear);
    AnimationClip& active(std::initializer_list<std::pair<float, bool>> keys, std::string path = {});
    AnimationClip& track(AnimationTrack track);
    AnimationClip& event(float time, std::string name);

    // Throws std::invalid_argument naming the clip and what is wrong with it.
    void validate() const;
};

}  // namespace fo
