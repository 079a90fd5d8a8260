// The arithmetic a tween needs from each value type it can animate: interpolate, offset
// (relative and incremental tweens), and measure (speed-based durations).
#pragma once

#include <cmath>
#include <concepts>

#include "engine/core/math.hpp"

namespace fo {

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
                    std::same_as<T, Color> || std::same_as<T, Quat>;

template <class T>
struct ValueOps;

template <class T>
struct LinearOps {
    static T lerp(T a, T b, float t) { return a + (b - a) * t; }
    static T add(T a, T offset) { return a + offset; }
    static T difference(T from, T to) { return to - from; }
    static T repeat(T offset, double times) { return offset * static_cast<float>(times); }
};

template <>
struct ValueOps<float> : LinearOps<float> {
    static float distance(float a, float b) { return std::fabs(b - a); }
    static bool finite(float v) { return std::isfinite(v); }
};

template <>
struct ValueOps<Vec2> : LinearOps<Vec2> {
    static float distance(Vec2 a, Vec2 b) { return Vec2::distance(a, b); }
    static bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
};

template <>
struct ValueOps<Vec3> : LinearOps<Vec3> {
    static float distance(Vec3 a, Vec3 b) { return Vec3::distance(a, b); }
    static bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
};

template <>
struct ValueOps<Color> {
    // Not clamped: an overshooting ease may take a channel past 1 for a moment, and a
    // generic setter decides what that means. Colour tweens clamp in their own setter.
    static Color lerp(Color a, Color b, float t) { return Color::lerp(a, b, t); }
    static Color add(Color a, Color o) { return {a.r + o.r, a.g + o.g, a.b + o.b, a.a + o.a}; }
    static Color difference(Color from, Color to) {
        return {to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a};
    }
    static Color repeat(Color o, double times) {
        float k = static_cast<float>(times);
        return {o.r * k, o.g * k, o.b * k, o.a * k};
    }
    // The largest channel change, so a fade and a tint at the same speed take as long.
    static float distance(Color a, Color b) {
        return std::max({std::fabs(b.r - a.r), std::fabs(b.g - a.g), std::fabs(b.b - a.b), std::fabs(b.a - a.a)});
    }
    static bool finite(Color c) {
        return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
    }
};

template <>
struct ValueOps<Quat> {
    static Quat conjugate(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Quat lerp(Quat a, Quat b, float t) { return Quat::slerp(a, b, t); }
    // An offset is a rotation applied after the current one (in world terms).
    static Quat add(Quat a, Quat offset) { return (offset * a).normalized(); }
    static Quat difference(Quat from, Quat to) { return (to * conjugate(from)).normalized(); }
    // The offset turned `times` times over: same axis, angle multiplied.
    static Quat repeat(Quat o, double times) {
        o = o.normalized();
        if (o.w < 0) o = {-o.x, -o.y, -o.z, -o.w};
        float half = std::acos(std::clamp(o.w, -1.0f, 1.0f));
        float s = std::sin(half);
        if (s < kEpsilon) return Quat{};
        Vec3 axis{o.x / s, o.y / s, o.z / s};
        return Quat::axisAngle(axis, static_cast<float>(2.0 * half * times) * kRad2Deg);
    }
    // Degrees of turn between the two.
    static float distance(Quat a, Quat b) {
        float d = std::fabs(Quat::dot(a.normalized(), b.normalized()));
        return 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
    }
    static bool finite(Quat q) {
        return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
    }
};

}  // namespace fo
