/*
 * Projects world points to output pixels and casts screen points back onto a level plane. Both
 * directions share focalPixels(), which turns a slope in view space into pixels, and both
 * normalise the rotation first.
 */
#include "engine/physics3d/perspective_lens.hpp"

#include <algorithm>
#include <cmath>

namespace fo {

namespace {
Quat inverse(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }
float clampedFov(float deg) { return std::clamp(deg, 1.0f, 179.0f); }
}  // namespace

float PerspectiveLens::focalPixels() const {
    if (!(viewport.w > 0)) return 0;
    // At 540 pixels and 30 degrees this is 270 / tan(15 degrees), about 1008.
    return viewport.w * 0.5f / std::tan(clampedFov(horizontalFovDeg) * 0.5f * kDeg2Rad);
}

float PerspectiveLens::verticalFovDeg() const {
    const float f = focalPixels();
    if (f <= 0) return 0;
    return 2 * std::atan(viewport.h * 0.5f / f) * kRad2Deg;
}

Vec3 PerspectiveLens::toView(Vec3 world) const { return inverse(rotation.normalized()).rotate(world - position); }

Projected PerspectiveLens::project(Vec3 world) const {
    const Vec3 v = toView(world);
    Projected out;
    out.depth = v.z;
    out.visible = v.z >= nearClip && v.z <= farClip;
    // Points at or behind the eye have no meaningful screen position; keep them finite.
    const float z = v.z > kEpsilon ? v.z : kEpsilon;
    const float f = focalPixels();
    const Vec2 c = viewport.center();
    // Screen y grows downward, so view y is subtracted.
    out.screen = {c.x + v.x / z * f, c.y - v.y / z * f};
    return out;
}

std::optional<Vec3> PerspectiveLens::screenToPlaneY(Vec2 screen, float height) const {
    const float f = focalPixels();
    if (f <= 0) return std::nullopt;
    const Vec2 c = viewport.center();
    // The inverse of the mapping in project(), taken at depth 1, so t below is the hit's depth
    // along the view.
    const Vec3 dir = rotation.normalized().rotate({(screen.x - c.x) / f, -(screen.y - c.y) / f, 1});
    if (std::fabs(dir.y) < kEpsilon) return std::nullopt;
    const float t = (height - position.y) / dir.y;
    if (t <= 0) return std::nullopt;
    return position + dir * t;
}

float PerspectiveLens::horizontalFromVertical(float verticalDeg, float aspect) {
    // A vertical 60 degrees at aspect 0.5625 gives 2 * atan(0.577 * 0.5625), about 36 degrees.
    return 2 * std::atan(std::tan(clampedFov(verticalDeg) * 0.5f * kDeg2Rad) * aspect) * kRad2Deg;
}

}  // namespace fo
