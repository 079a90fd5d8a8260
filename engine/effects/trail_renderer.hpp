// A ribbon left behind a moving object: it records the object's world position as it
// moves, forgets each point `time` seconds later, and narrows and fades towards its tail.
#pragma once

#include <vector>

#include "engine/effects/ribbon_builder.hpp"
#include "engine/graphics/renderer2d.hpp"

namespace fo {

class TrailRenderer : public Renderer2D {
public:
    struct Point {
        Vec2 position;  // world units
        float time = 0;  // scaled clock when recorded
    };

    float time = 0.4f;               // seconds a point stays; 0 hides the trail and drops its points
    float minVertexDistance = 0.1f;  // world units the object moves before a new point
    float startWidth = 0.2f, endWidth = 0;  // at the object, at the oldest point
    Color startColor = Colors::white, endColor = Colors::white.withAlpha(0);
    bool emitting = true;  // off: no new points, the trail runs out behind the object

    // Forgets the trail at once (after a teleport, so no streak crosses the table).
    void clear() { points_.clear(); }
    const std::vector<Point>& points() const { return points_; }

    void onEnable() override;
    // After everything has moved this frame, so the trail starts where the object is drawn.
    void lateUpdate() override;
    void draw(Painter& painter) override;

private:
    void forgetOld(float now);

    std::vector<Point> points_;  // oldest first
    std::vector<Vec2> scratchPoints_;
    std::vector<float> scratchWidths_;
    std::vector<Color> scratchColors_;
    RibbonBuilder ribbon_;
};

}  // namespace fo
