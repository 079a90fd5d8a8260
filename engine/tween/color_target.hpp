// Anything showing a colour that a tween may tint or fade. Renderers (sprites, shapes,
// text, images) implement it, so colorTo / fadeTo work on any of them alike.
#pragma once

#include "engine/core/math.hpp"

namespace fo {

class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color getColor() const = 0;
    virtual void setColor(Color color) = 0;
};

}  // namespace fo
