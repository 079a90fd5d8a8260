// Fills simple polygons, convex or not: convex ones as a fan, concave ones by ear clipping.
#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh_builder.hpp"

namespace fo {

class PolygonTriangulator {
  public:
    // Points in either winding, without repeating the first at the end (a repeat is
    // tolerated). Self-intersecting input still terminates and fills something sensible.
    void fill(MeshBuilder& mesh, std::span<const Vec2> points, SDL_Color color);

  private:
    bool isEar(int prev, int cur, int next) const;

    // Kept between calls so steady drawing does not allocate.
    std::vector<Vec2> points_;
    std::vector<int> remaining_;
    float winding_ = 1;
};

}  // namespace fo
