// A busy game frame for the renderer benchmark: 300 shapes of the sizes a phone-sized
// mini-game draws (particles, pucks, paddles, buttons, timers, trails) and 30 labels.
#pragma once

#include <array>

#include "engine/render/painter.hpp"

namespace fo::bench {

inline constexpr int kShapes = 300;
inline constexpr int kLabels = 30;

// One kind of shape, `count` of them, numbered from `first` for their places and colours.
struct ShapeGroup {
    const char* name;
    int count;
    void (*draw)(Painter& painter, int frame, int first);
};
const std::array<ShapeGroup, 11>& shapeGroups();

// `frame` moves things about so no frame repeats the last one exactly.
void drawShapes(Painter& painter, int frame);
void drawLabels(Painter& painter, int frame);

}  // namespace fo::bench
