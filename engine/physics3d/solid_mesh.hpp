// The flat-shaded solids a 3D view draws: vertices in the object's local units and faces
// (convex polygons wound counter-clockwise seen from outside), each with its own colour.
// A mesh is made once by a scene builder and shared by every renderer that shows it.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace fo {

struct SolidFace {
    uint32_t first = 0;  // into SolidMesh::indices
    uint32_t count = 0;  // at least 3
    Color color;
};

// One ring of a turned solid: its radius at height y, and the colour of the band from it
// up to the next ring.
struct LatheRing {
    float radius = 0;
    float y = 0;
    Color color = Colors::white;
};

class SolidMesh {
public:
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    std::vector<SolidFace> faces;

    // Adds a face over existing vertices; throws std::invalid_argument for fewer than three
    // or an index out of range.
    void addFace(std::span<const uint32_t> corners, Color color);
    uint32_t addVertex(Vec3 v);
    // Another mesh's faces added to this one, moved by `offset`.
    void append(const SolidMesh& other, Vec3 offset = {});
    size_t faceCount() const { return faces.size(); }

    // Full width, height and depth, centred on the origin.
    static SolidMesh box(Vec3 size, Color color);
    // Latitude rings from pole to pole; `paint` colours a face by the unit direction of its
    // middle (finger holes on a ball, a stripe).
    static SolidMesh sphere(float radius, int rings, int segments, const std::function<Color(Vec3)>& paint);
    // Turned about local y from the rings, bottom to top; a ring of radius 0 closes the end
    // in a point, any other end is capped flat.
    static SolidMesh lathe(std::span<const LatheRing> rings, int segments);
    // A flat outline in the xz plane (convex, any winding) raised from y = bottom to top.
    static SolidMesh prism(std::span<const Vec2> outlineXZ, float bottom, float top, Color color);
};

}  // namespace fo
