// A line through a list of points, in the object's local units or in world units, with a
// width and colour that may change from its first point to its last: aim guides, goal
// lines, a lasso.
#pragma once

#include <vector>

#include "engine/effects/ribbon_builder.hpp"
#include "engine/graphics/renderer2d.hpp"

namespace fo {

class LineRenderer : public Renderer2D {
public:
    std::vector<Vec2> points;
    bool useWorldSpace = false;  // points are world units and ignore the object's transform
    bool loop = false;           // joins the last point back to the first
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Colors::white, endColor = Colors::white;

    void setWidth(float width) { startWidth = endWidth = width; }
    void setColors(Color c) { startColor = endColor = c; }

    // A negative width throws std::invalid_argument, naming the line.
    void draw(Painter& painter) override;

private:
    std::vector<float> widths_;
    std::vector<Color> colors_;
    RibbonBuilder ribbon_;
};

}  // namespace fo
