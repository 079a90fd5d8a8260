// Anything an animation can tint. Renderers are tinted through their own colour; other
// components (UI images, labels) take part by implementing this.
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
