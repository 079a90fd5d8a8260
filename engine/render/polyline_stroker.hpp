// Thick lines and outlines. Joints are round on the outside and meet at a shared point on
// the inside, so a stroke never shows a notch at a corner and, where the corner allows, never
// overlaps itself (which would show as a darker spot on a translucent stroke).
#pragma once

#include <span>
#include <vector>

#include "engine/render/line_cap.hpp"
#include "engine/render/mesh_builder.hpp"

namespace fo {

class PolylineStroker {
  public:
    void stroke(MeshBuilder& mesh, std::span<const Vec2> points, float width, bool closed, LineCap cap,
                SDL_Color color, float pixelScale);

  private:
    struct Segment {
        Vec2 dir, normal;  // normal is dir turned a quarter towards the left of travel
        float length = 0;
        int startL = -1, startR = -1, endL = -1, endR = -1;
    };
    void join(MeshBuilder& mesh, Vec2 p, Segment& in, Segment& out, float hw, SDL_Color color, float pixelScale);
    void fanAround(MeshBuilder& mesh, int hub, Vec2 center, int from, int to, float startRad, float sweepRad,
                   float radius, SDL_Color color, float pixelScale);

    std::vector<Vec2> points_;
    std::vector<Segment> segments_;
};

}  // namespace fo
