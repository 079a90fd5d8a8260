// The kinds of 2D collider shape, for readers that sort what a query found by kind.
#pragma once

#include <cstdint>

namespace fo {

enum class ColliderShape2D : uint8_t { Circle, Box, Polygon, Edge, Capsule };

}  // namespace fo
