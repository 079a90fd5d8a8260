// A pinhole camera placed by a position and a rotation: it looks along its local +z, with
// its local +y up the screen and its local +x to the right (so Euler (90, 0, 0) looks
// straight down with world +x to the right and world +z up the screen). The horizontal
// field of view is kept on every screen: a taller screen sees more above and below, never
// less to the sides, as the flat games' camera fit does.
#pragma once

#include <optional>

#include "engine/core/math.hpp"
#include "engine/render/camera.hpp"

namespace fo {

struct PerspectiveLens {
    Vec3 position{0, 0, -10};
    Quat rotation{};
    float horizontalFovDeg = 30;
    float nearClip = 0.3f, farClip = 200;
    Rect viewport{0, 0, 540, 960};  // output pixels

    Vec3 right() const { return rotation.rotate({1, 0, 0}); }
    Vec3 up() const { return rotation.rotate({0, 1, 0}); }
    Vec3 forward() const { return rotation.rotate({0, 0, 1}); }
    // Pixels a unit spans at a depth of one unit; 0 for a viewport without width.
    float focalPixels() const;
    float verticalFovDeg() const;
    // The world point in the camera's frame: x to the right, y up, z its depth ahead.
    Vec3 toView(Vec3 world) const;
    Projected project(Vec3 world) const;
    // Where the plane y = height is seen at a screen point; none when the view ray runs
    // along it or away from it.
    std::optional<Vec3> screenToPlaneY(Vec2 screen, float height) const;

    // The horizontal field that shows what `verticalDeg` shows on a screen of `aspect`
    // (width over height).
    static float horizontalFromVertical(float verticalDeg, float aspect);
};

}  // namespace fo
