// Turns a polyline with a width and colour at each point into coloured triangles: the body
// of trails and of lines whose width or colour changes along their length.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace fo {

class RibbonBuilder {
public:
    // `widths` and `colors` have one entry per point. Points on top of their predecessor
    // are skipped; `closed` joins the last point back to the first. Throws
    // std::invalid_argument when the spans disagree in length.
    void build(std::span<const Vec2> points, std::span<const float> widths, std::span<const Color> colors, bool closed);

    std::span<const Vec2> vertices() const { return vertices_; }
    std::span<const Color> colors() const { return colors_; }
    bool empty() const { return vertices_.empty(); }

private:
    std::vector<size_t> kept_;
    std::vector<Vec2> left_, right_;
    std::vector<Vec2> vertices_;
    std::vector<Color> colors_;
};

}  // namespace fo
