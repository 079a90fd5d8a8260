// Small value types shared by every engine module: vectors, colours, rectangles, angles.
// World units are metres; angles in the public API are degrees (as the game's rules state
// them), radians only inside maths.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fo {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// Below this length a vector has no direction: normalising it gives zero, never NaN.
inline constexpr float kEpsilon = 1e-5f;

// Equality is exact and division has no zero guard, so use normalized() when the length may be
// zero.
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrLength() const { return x * x + y * y; }
    Vec2 normalized() const {
        float l = length();
        return l < kEpsilon ? Vec2{} : Vec2{x / l, y / l};
    }
    static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // Positive when b lies counter-clockwise from a, negative when clockwise, zero when parallel:
    // cross((1,0), (0,1)) is 1.
    static constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    // t is not clamped, so values outside 0..1 extrapolate beyond a or b.
    static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    // Rotates counter-clockwise by degrees.
    Vec2 rotated(float degrees) const {
        // Both output components need the original x and y, so the result is built as a new
        // vector. (1,0) rotated by 90 gives about (0,1).
        float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
        return {x * c - y * s, x * s + y * c};
    }
    // Lands exactly on the target instead of overshooting. From (0,0) to (3,4) with maxStep 2, the
    // length is 5 and the result is (1.2, 1.6).
    static Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep) {
        Vec2 d = to - from;
        float l = d.length();
        // The epsilon test covers a step even smaller than a tiny remaining distance, where
        // dividing by l would be unreliable.
        if (l <= maxStep || l < kEpsilon) return to;
        return from + d / l * maxStep;
    }
};

inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed wherever a Vec3 is expected and lands on the z = 0
    // plane.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 normalized() const {
        float l = length();
        return l < kEpsilon ? Vec3{} : *this / l;
    }
    static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Right-handed: X cross Y gives Z, and swapping the arguments flips the sign.
    static constexpr Vec3 cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
};

inline constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

// Rotation quaternion (x, y, z, w). Used by the 3D views and anything that tumbles.
struct Quat {
    // The default is the identity rotation.
    float x = 0, y = 0, z = 0, w = 1;

    static Quat axisAngle(Vec3 axis, float degrees) {
        Vec3 a = axis.normalized();
        // A quaternion stores half the angle, because rotate() applies it on both sides of the
        // vector: 90 degrees about Z becomes z = w = 0.7071.
        float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    // Z, then X, then Y rotation, in degrees (the usual game-engine Euler order).
    static Quat euler(float xDeg, float yDeg, float zDeg) {
        // The rightmost factor acts first, so reordering these products changes the resulting
        // orientation.
        return axisAngle({0, 1, 0}, yDeg) * axisAngle({1, 0, 0}, xDeg) * axisAngle({0, 0, 1}, zDeg);
    }
    // Not commutative: (p * q).rotate(v) equals p.rotate(q.rotate(v)) for unit quaternions.
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Expanded form of q * v * conjugate(q), cheaper than two quaternion products. It needs a unit
    // quaternion. For 90 degrees about Z and v = (1,0,0), t is (0, 1.414, 0), t * w adds (0,1,0)
    // and the last cross product adds (-1,0,0), giving (0,1,0).
    Vec3 rotate(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Vec3::cross(u, v) * 2.0f;
        return v + t * w + Vec3::cross(u, t);
    }
    // Long chains of products drift from unit length through rounding, and this restores it. A
    // near-zero quaternion becomes the identity.
    Quat normalized() const {
        float l = std::sqrt(x * x + y * y + z * z + w * w);
        return l < kEpsilon ? Quat{} : Quat{x / l, y / l, z / l, w / l};
    }
    static float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Spherical interpolation along the shorter arc.
    static Quat slerp(Quat a, Quat b, float t) {
        float d = dot(a, b);
        // q and -q are the same rotation, so negating b when the dot product is negative picks the
        // shorter way round.
        if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
        // Nearly equal rotations make sin(th) approach zero, and the division below would lose
        // precision. A straight blend is close enough there, but it shortens the result, hence the
        // normalisation.
        if (d > 0.9995f) {
            return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                        a.w + (b.w - a.w) * t}.normalized();
        }
        float th = std::acos(std::clamp(d, -1.0f, 1.0f)), s = std::sin(th);
        // The weights are 1 and 0 at t = 0, and 0 and 1 at t = 1. With th at 90 degrees and t =
        // 0.5 both are 0.7071, which keeps unit length.
        float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
};

// 2D affine map: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty). Column-vector convention, so
// (A * B).apply(p) == A.apply(B.apply(p)). The painter draws through one of these.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // For directions and sizes: the translation is left out.
    constexpr Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The right operand acts first, so its translation passes through this map's linear part.
    // translate((10,0)) * scale((2,2)) sends (1,1) to (12,2), while the opposite order sends it to
    // (22,2).
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    static constexpr Affine2 translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 rotate(float degrees) {
        float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Scales first, then rotates, then translates, so the scale follows the object's own axes and
    // the position is unaffected by either.
    static Affine2 trs(Vec2 t, float degrees, Vec2 s) { return translate(t) * rotate(degrees) * scale(s); }
    // The signed area factor: negative when the map mirrors, zero when it flattens the plane.
    constexpr float determinant() const { return a * d - b * c; }
    // A singular map inverts to identity rather than producing infinities.
    constexpr Affine2 inverse() const {
        float det = determinant();
        if (det > -1e-12f && det < 1e-12f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The new translation is the old one sent through the inverted linear part and negated.
        // For a scale of 2 with tx = 10, ia is 0.5 and the new tx is -5, so 12 maps back to 1.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Average length scale, used to pick tessellation and text raster sizes.
    float approxScale() const {
        // The square root of the area factor is the geometric mean of the two scales: 2 by 8 gives
        // 4. The sign is dropped so mirrored maps work too.
        float det = determinant();
        return std::sqrt(det < 0 ? -det : det);
    }
};

// Colour with float channels in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr bool operator==(const Color&) const = default;
    // Takes 0..255 channels and does not clamp, so out-of-range input leaves the 0..1 range.
    static constexpr Color rgb(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    // Channel-wise tint, alpha included: white leaves a colour unchanged.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

namespace Colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color grey = Color::rgb(128, 128, 128);
// The two sides. Red sits at the bottom of the screen, blue at the top.
inline constexpr Color red = Color::rgb(232, 65, 75);
inline constexpr Color blue = Color::rgb(52, 120, 230);
inline constexpr Color green = Color::rgb(60, 190, 90);
inline constexpr Color yellow = Color::rgb(250, 205, 50);
}  // namespace Colors

// Axis-aligned rectangle: x, y is the minimum corner.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    // All four edges count as inside, so rectangles that touch both contain a point on their
    // shared edge. A negative width or height contains nothing.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + w, y + h}; }
    constexpr bool operator==(const Rect&) const = default;
};

namespace mathf {
inline constexpr float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
// Returns the target itself once within reach, so repeated calls end exactly on it: from 5 to 1 by
// 2 gives 3, then 1.
inline float moveTowards(float from, float to, float maxStep) {
    return std::fabs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}
// Non-negative remainder: mod(-1, 3) == 2. A zero divisor gives 0.
inline constexpr int mod(int a, int n) {
    if (n == 0) return 0;
    int m = a % n;
    // The % operator takes the sign of the dividend, so a negative remainder is shifted up by the
    // size of n.
    return m < 0 ? m + (n < 0 ? -n : n) : m;
}
inline float repeat(float t, float length) {
    // Using floor rather than truncation keeps negative input in range: repeat(-30, 360) is 330.
    return length <= 0 ? 0 : t - std::floor(t / length) * length;
}
// Wraps an angle in degrees to (-180, 180].
inline float deltaAngle(float from, float to) {
    // The turn is first brought into 0..360, then the longer half becomes negative. From 350 to 10
    // gives 20, from 10 to 350 gives 340 and so -20.
    float d = repeat(to - from, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}
inline bool approximately(float a, float b, float tolerance = 1e-4f) { return std::fabs(a - b) <= tolerance; }
}  // namespace mathf

}  // namespace fo
