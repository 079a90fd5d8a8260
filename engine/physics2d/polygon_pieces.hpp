// Box2D only knows convex polygons of up to eight points; a PolygonCollider2D may be any
// simple polygon (a tank's terrain chunk, a star). These split one into pieces Box2D takes.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace fo::phys {

// Positive when the points run counter-clockwise.
float signedArea(std::span<const Vec2> points);
// Convex with every turn the same way (collinear runs allowed).
bool isConvex(std::span<const Vec2> points);
// Empty when the outline is a simple polygon with area; otherwise what is wrong with it.
std::string polygonProblem(std::span<const Vec2> points);
// Triangles covering a simple polygon, counter-clockwise (ear clipping).
std::vector<std::array<Vec2, 3>> triangulate(std::span<const Vec2> points);

}  // namespace fo::phys
