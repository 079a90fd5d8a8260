/*
 * Builds, checks and samples keyframed animation clips. The builder calls turn typed key lists
 * into tracks of generic four-channel values and all pass through track(), while event() inserts
 * named moments in time order. Sampling relies on keys in ascending time, which the builders do
 * not enforce; validate() is the step that checks it, so it belongs after building and before
 * playback.
 */
#include "engine/effects/animation_clip.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace fo {

AnimValue AnimationTrack::sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    // Past these two returns, time lies strictly between the first and last key, so the search
    // below finds a key after it and has one before it.
    if (time >= keys.back().time) return keys.back().value;
    // First key strictly after `time`; the one before it starts the span.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // With keys at 0, 0.2 and 1, time 0.4 picks the span 0.2 to 1 and blends at 0.25. Where two
    // keys share a time, sampling at that time starts from the later one, which makes a sudden
    // jump.
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    // Active is tested here as well because the fields are public, and a track filled in by hand
    // may still say Linear.
    if (interpolation == Interpolation::Stepped || property == AnimatedProperty::Active) return a.value;
    float span = b.time - a.time;
    // Ascending keys give a positive span here; the guard matters only for keys out of order.
    return span > 0 ? AnimValue::lerp(a.value, b.value, (time - a.time) / span) : b.value;
}

namespace {

// The key type V picks the matching AnimValue::of overload, which decides how many channels are
// filled: one for a float or bool, two for a Vec2, four for a colour.
template <class V>
AnimationTrack makeTrack(AnimatedProperty property, std::initializer_list<std::pair<float, V>> keys, std::string path,
                         Interpolation interpolation) {
    AnimationTrack t;
    t.path = std::move(path);
    t.property = property;
    t.interpolation = interpolation;
    for (const auto& [time, value] : keys) t.keys.push_back({time, AnimValue::of(value)});
    return t;
}

// Gives the words validate() uses in its messages.
const char* propertyName(AnimatedProperty p) {
    switch (p) {
        case AnimatedProperty::LocalPosition: return "position";
        case AnimatedProperty::LocalRotationZ: return "rotation";
        case AnimatedProperty::LocalScale: return "scale";
        case AnimatedProperty::Color: return "colour";
        case AnimatedProperty::Alpha: return "alpha";
        case AnimatedProperty::Active: return "active";
    }
    // Reached only by a value outside the enum.
    return "?";
}

}  // namespace

// Like the other builders, returns the clip itself for chaining. On a temporary clip, that
// reference lasts only until the end of the full expression, so the result must be copied into a
// variable.
AnimationClip& AnimationClip::position(std::initializer_list<std::pair<float, Vec2>> keys, std::string path,
                                       Interpolation interpolation) {
    return track(makeTrack(AnimatedProperty::LocalPosition, keys, std::move(path), interpolation));
}
AnimationClip& AnimationClip::rotation(std::initializer_list<std::pair<float, float>> keys, std::string path,
                                       Interpolation interpolation) {
    return track(makeTrack(AnimatedProperty::LocalRotationZ, keys, std::move(path), interpolation));
}
AnimationClip& AnimationClip::scale(std::initializer_list<std::pair<float, Vec2>> keys, std::string path,
                                    Interpolation interpolation) {
    return track(makeTrack(AnimatedProperty::LocalScale, keys, std::move(path), interpolation));
}
AnimationClip& AnimationClip::color(std::initializer_list<std::pair<float, fo::Color>> keys, std::string path,
                                    Interpolation interpolation) {
    return track(makeTrack(AnimatedProperty::Color, keys, std::move(path), interpolation));
}
AnimationClip& AnimationClip::alpha(std::initializer_list<std::pair<float, float>> keys, std::string path,
                                    Interpolation interpolation) {
    return track(makeTrack(AnimatedProperty::Alpha, keys, std::move(path), interpolation));
}
AnimationClip& AnimationClip::active(std::initializer_list<std::pair<float, bool>> keys, std::string path) {
    return track(makeTrack(AnimatedProperty::Active, keys, std::move(path), Interpolation::Stepped));
}

AnimationClip& AnimationClip::track(AnimationTrack t) {
    // An on/off flag has nothing between its two values, so a Linear setting from the caller is
    // overridden.
    if (t.property == AnimatedProperty::Active) t.interpolation = Interpolation::Stepped;
    tracks.push_back(std::move(t));
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string eventName) {
    // upper_bound lands after events of the same time, so two events at 0.2 stay in the order they
    // were added, while a later call for 0.1 goes in front of both.
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, AnimationEvent{time, std::move(eventName)});
    return *this;
}

// Stops at the first problem found and changes nothing.
void AnimationClip::validate() const {
    auto fail = [&](const std::string& what) {
        throw std::invalid_argument("animation clip '" + name + "': " + what);
    };
    // Checked on its own because fail() quotes the name.
    if (name.empty()) throw std::invalid_argument("animation clip: the name is empty");
    // The finite test is needed for NaN, which would pass the comparison with 0, and for infinity.
    if (!std::isfinite(length) || length <= 0) fail("length " + std::to_string(length) + " is not positive");
    // Both ends count as inside, so a key or event exactly at length is accepted.
    auto inClip = [&](float t) { return std::isfinite(t) && t >= 0 && t <= length; };
    for (const AnimationTrack& t : tracks) {
        // Reads like "alpha track of 'Body/Face'", or just "alpha track" for the animator's own
        // object.
        std::string which = std::string(propertyName(t.property)) + " track" +
                            (t.path.empty() ? std::string() : " of '" + t.path + "'");
        if (t.keys.empty()) fail(which + " has no keys");
        for (size_t i = 0; i < t.keys.size(); ++i) {
            if (!inClip(t.keys[i].time))
                fail(which + " has a key at " + std::to_string(t.keys[i].time) + ", outside 0.." +
                     std::to_string(length));
            // Equal neighbours pass, since they express a jump: 0, 0.5, 0.5 is accepted and 0,
            // 0.5, 0.4 is not.
            if (i > 0 && t.keys[i].time < t.keys[i - 1].time) fail(which + " has keys out of time order");
        }
    }
    for (const AnimationEvent& e : events) {
        if (e.name.empty()) fail("an event has no name");
        if (!inClip(e.time))
            fail("event '" + e.name + "' at " + std::to_string(e.time) + " is outside 0.." + std::to_string(length));
    }
    // event() keeps this order, but the vector is public and can be filled directly.
    if (!std::is_sorted(events.begin(), events.end(),
                        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; }))
        fail("events are out of time order");
}

}  // namespace fo
