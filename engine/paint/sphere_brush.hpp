// A round brush that paints a surface while it is active: every physics step it paints
// the capsule swept from where it was at the last step to where it is now, so a stroke is
// the same band whatever the step rate. Its radius is `radius` times `scale.x`. Turning it
// off erases nothing; turning it on again starts a new stroke where it then is.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/paint/paint_canvas.hpp"

namespace fo {

class PaintSurface;

class SphereBrush : public Component {
public:
    Handle<PaintSurface> surface;
    PaintChannel channel = PaintChannel::Red;
    Color color = Colors::red;
    float radius = 0.5f;
    Vec3 scale{1, 1, 1};

    float paintRadius() const { return radius * std::fabs(scale.x); }
    // True once the stroke has its first point (the step after the brush came on).
    bool stroking() const { return hasLast_; }

    void onEnable() override { hasLast_ = false; }
    void onDisable() override { hasLast_ = false; }
    void fixedUpdate() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "SphereBrush"; }

private:
    Vec2 last_{0, 0};
    bool hasLast_ = false;
    bool reportedMissing_ = false;
};

}  // namespace fo
