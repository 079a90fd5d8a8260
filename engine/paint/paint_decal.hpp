// A stamp that paints its shape once, where its object stands, each time the object (or
// the component) is activated. Deactivating it erases nothing.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/paint/decal_shape.hpp"
#include "engine/paint/paint_canvas.hpp"

namespace fo {

class PaintSurface;

class PaintDecal : public Component {
public:
    Handle<PaintSurface> surface;
    PaintChannel channel = PaintChannel::Red;
    Color color = Colors::red;
    DecalShape shape = DecalShape::disc();
    // World units per shape unit; the object's own z rotation turns the shape.
    float scale = 1;

    // Texels that changed channel when it last painted.
    int lastPainted() const { return lastPainted_; }

    void onEnable() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "PaintDecal"; }

private:
    int lastPainted_ = 0;
};

}  // namespace fo
