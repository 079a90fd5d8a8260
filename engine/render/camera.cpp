#include "engine/render/camera.hpp"

namespace fo {

float OrthoCamera::pixelsPerUnit() const {
    if (!(size > kEpsilon) || !(viewport.h > 0)) return 0.0f;
    return viewport.h / (2.0f * size);
}

Affine2 OrthoCamera::worldToPixels() const {
    const float s = pixelsPerUnit();
    // Read right to left: centre on the camera, undo its roll, scale with y flipped, then
    // move the origin to the middle of the viewport.
    return Affine2::translate(viewport.center()) * Affine2::scale({s, -s}) * Affine2::rotate(-rollDeg) *
           Affine2::translate(-position);
}

Affine2 OrthoCamera::pixelsToWorld() const { return worldToPixels().inverse(); }

Vec2 OrthoCamera::worldToScreen(Vec2 world) const { return worldToPixels().apply(world); }

Vec2 OrthoCamera::screenToWorld(Vec2 screen) const { return pixelsToWorld().apply(screen); }

Rect OrthoCamera::visibleWorldRect() const {
    const float s = pixelsPerUnit();
    if (s <= 0) return Rect{position.x, position.y, 0, 0};
    const float halfW = viewport.w * 0.5f / s, halfH = viewport.h * 0.5f / s;
    // The view rectangle's half extents turned by the roll, projected onto the world axes.
    const float r = rollDeg * kDeg2Rad, cs = std::fabs(std::cos(r)), sn = std::fabs(std::sin(r));
    const float ex = halfW * cs + halfH * sn, ey = halfW * sn + halfH * cs;
    return Rect{position.x - ex, position.y - ey, 2 * ex, 2 * ey};
}

PerspectiveCamera::Basis PerspectiveCamera::basis() const {
    Vec3 forward = (target - position).normalized();
    if (forward == Vec3{}) forward = {0, 0, -1};  // target on the eye: look down -z
    Vec3 right = Vec3::cross(forward, up).normalized();
    if (right == Vec3{}) {
        // `up` is parallel to the view direction; any perpendicular will do, pick a stable one.
        right = Vec3::cross(forward, std::fabs(forward.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{0, 0, 1}).normalized();
    }
    return {right, Vec3::cross(right, forward), forward};
}

float PerspectiveCamera::depthOf(Vec3 world) const { return Vec3::dot(world - position, basis().forward); }

Projected PerspectiveCamera::project(Vec3 world) const {
    const Basis b = basis();
    const Vec3 rel = world - position;
    const float x = Vec3::dot(rel, b.right), y = Vec3::dot(rel, b.up), z = Vec3::dot(rel, b.forward);
    Projected out;
    out.depth = z;
    out.visible = z >= nearZ && z <= farZ;
    const float fov = std::clamp(fovYDeg, 1.0f, 179.0f) * kDeg2Rad;
    const float focal = viewport.h * 0.5f / std::tan(fov * 0.5f);
    // Points at or behind the eye have no meaningful screen position; keep them finite.
    const float zs = z > kEpsilon ? z : kEpsilon;
    const Vec2 c = viewport.center();
    out.screen = {c.x + x / zs * focal, c.y - y / zs * focal};
    return out;
}

}  // namespace fo
