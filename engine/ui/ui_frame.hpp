// Where a UI object sits: its rect in its own local units and the map from those units to
// canvas units. Canvas units are reference units with y up from the canvas's bottom-left
// corner; the canvas maps them to output pixels (y down).
#pragma once

#include "engine/core/math.hpp"

namespace fo {

struct UiFrame {
    Rect rect;        // local units; the origin is the object's pivot
    Affine2 toCanvas;  // local units -> canvas units
};

}  // namespace fo
