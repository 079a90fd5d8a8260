// Cameras for the game's views: an orthographic one for the flat tables and arenas, and a
// small perspective one for the few 3D scenes (a rolling die, bowling lanes).
#pragma once

#include "engine/core/math.hpp"

namespace fo {

// Looks down on the world plane. World y points up, screen y points down; `size` is half the
// visible height in world units, so a taller viewport shows more of the world, not a
// stretched one. `rollDeg` turns the camera counter-clockwise: 180 shows the table the way
// the blue player at the top sees it.
struct OrthoCamera {
    Vec2 position{};
    float size = 5.0f;
    float rollDeg = 0.0f;
    Rect viewport{0, 0, 1080, 1920};  // in output pixels, normally Graphics::gameViewport()

    // Output pixels per world unit; 0 when the camera or viewport is degenerate.
    float pixelsPerUnit() const;
    // The map the painter draws world shapes through.
    Affine2 worldToPixels() const;
    Affine2 pixelsToWorld() const;
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 screen) const;
    // Smallest world-axis-aligned rect holding everything on screen (larger than the view
    // itself when the camera is rolled by a non-multiple of 90 degrees).
    Rect visibleWorldRect() const;
};

struct Projected {
    Vec2 screen{};       // output pixels
    float depth = 0;     // distance in front of the camera along its view direction
    bool visible = false;  // between the near and far planes
};

// Pinhole camera with a vertical field of view. Right-handed: the camera looks from
// `position` to `target` with `up` roughly up. Callers sort their faces back to front by
// depth and hand the projected polygons to the painter.
struct PerspectiveCamera {
    Vec3 position{0, 0, 10};
    Vec3 target{0, 0, 0};
    Vec3 up{0, 1, 0};
    float fovYDeg = 60.0f;
    float nearZ = 0.1f;
    float farZ = 100.0f;
    Rect viewport{0, 0, 1080, 1920};

    Projected project(Vec3 world) const;
    // View-space depth only, for sorting faces without projecting them.
    float depthOf(Vec3 world) const;

  private:
    struct Basis {
        Vec3 right, up, forward;
    };
    Basis basis() const;
};

}  // namespace fo
