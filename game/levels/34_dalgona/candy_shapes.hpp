// The candies' shapes: each drawn as the middle line of its pressed outline, rounded at
// every corner so the groove around it never folds over itself, then cut into the convex
// pieces a needle cracks off (the outline) and the pieces of the inside they ring.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "game/levels/34_dalgona/level_34_dalgona_data.hpp"

namespace fo::game::dalgona {

inline constexpr float kCandyRadius = 2.25f;
// The width of the pressed outline: a tip kept on its outer half cuts without breaking.
inline constexpr float kGroove = 0.4f;
// How many pieces an outline is cut into, whatever its length.
inline constexpr int kFewestPieces = 20, kMostPieces = 40;
// No outline piece is shorter than this along the line.
inline constexpr float kShortestPiece = 0.15f;

// A corner of a shape's line, rounded to `radius` (0 leaves it as it is: a point already on
// a curve).
struct Corner {
    Vec2 p;
    float radius = 0;
};

// A closed line through the corners, each rounded, counter-clockwise, sampled evenly.
std::vector<Vec2> roundedLoop(const std::vector<Corner>& corners);
// A shape from the middle line of its outline (closed; either way round).
Level_34_DalgonaData cutShape(std::string name, std::vector<Vec2> line);

// The shapes by number: "star", "circle", "square", "pumpkin", "squid", "umberella".
const std::vector<Level_34_DalgonaData>& candyShapes();

}  // namespace fo::game::dalgona
