// The fifteen object balls as they are racked before the break: a triangle of five rows
// with its apex toward the breaker, the black in the middle of the third row, and the
// colours mixed so neither side starts with a cluster of its own.
#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace fo::game {

enum class BallKind { Red, Blue, Black };

struct RackSpot {
    BallKind kind;
    Vec2 position;
};

inline constexpr int kBallsPerSide = 7;

// Rows grow away from the breaker along `away` (a unit vector), starting at `apex`; balls
// of `radius` sit `gap` apart so none touches its neighbour before the break.
std::vector<RackSpot> standardRack(Vec2 apex, Vec2 away, float radius, float gap);

}  // namespace fo::game
