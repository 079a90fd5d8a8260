// Four corners in the painter's local units, in the order the source rect's top-left,
// top-right, bottom-right and bottom-left land on. Any quad works: rotated, sheared, mirrored.
#pragma once

#include "engine/core/math.hpp"

namespace fo {

struct Quad {
    Vec2 corners[4];

    static constexpr Quad fromRect(Rect r) {
        return Quad{{{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}};
    }
};

}  // namespace fo
