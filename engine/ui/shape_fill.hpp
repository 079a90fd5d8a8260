// Geometry for partly filled images (timers, progress bars, cooldown rings): the shape's
// convex pieces cut by the filled region. Pure maths in local units, y up.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace fo {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Horizontal fills start Left or Right, vertical ones Bottom or Top; a radial fill starts
// at any of the four (Top is twelve o'clock).
enum class FillOrigin { Left, Right, Bottom, Top };

// Keeps the points with dot(normal, p) <= offset.
struct HalfPlane {
    Vec2 normal;
    float offset = 0;
};
// The intersection of its half-planes; no planes means everything.
using ConvexRegion = std::vector<HalfPlane>;

// The filled part of `rect` as convex regions. Empty when nothing is filled, one region
// without planes when all of it is. Radial sweeps over 180 degrees are split in two, as a
// wider wedge is not convex.
std::vector<ConvexRegion> fillRegions(Rect rect, FillMethod method, FillOrigin origin, bool clockwise, float amount);

// Sutherland-Hodgman against one plane; the input must be convex (either winding).
std::vector<Vec2> clipConvex(std::span<const Vec2> polygon, const HalfPlane& plane);

// Appends, as a triangle list, the parts of a convex polygon inside each region.
void appendFilled(std::span<const Vec2> convex, std::span<const ConvexRegion> regions, std::vector<Vec2>& triangles);

// Outlines, counter-clockwise. `segments` counts the whole ellipse, or one corner.
std::vector<Vec2> ellipseOutline(Vec2 center, Vec2 radii, int segments);
std::vector<Vec2> roundedRectOutline(Rect rect, float radius, int cornerSegments);

}  // namespace fo
