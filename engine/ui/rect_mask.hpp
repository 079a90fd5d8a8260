// Clips this object's children to its rect, for drawing and for presses: list rows that
// have scrolled out of a scroll view can neither be seen nor pressed. A rotated mask clips
// drawing to its bounding box on screen (the painter clips in pixels), presses exactly.
#pragma once

#include "engine/core/component.hpp"

namespace fo {

class RectMask : public Component {
public:
    std::string typeName() const override { return "RectMask"; }
};

}  // namespace fo
