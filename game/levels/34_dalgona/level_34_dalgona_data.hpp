// One shape of candy as the scene builder makes it: the pieces of its inside, the pieces of
// the pressed outline a needle cracks off, and the shape's name. Every piece is one convex
// polygon, drawn and collided from the same points; all are in the candy's own units, the
// candy's centre at the origin and its owner looking up its y axis.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace fo::game {

struct Level_34_Piece {
    std::string name;
    Vec2 at;                  // the piece's centre in the candy
    std::vector<Vec2> points; // around `at`, counter-clockwise
};

struct Level_34_DalgonaData {
    std::vector<Level_34_Piece> inSprites;
    std::vector<Level_34_Piece> outSprites;
    std::string levelName;
    // The outer edge of the outline: the groove's floor shows through it wherever a piece
    // has gone.
    std::vector<Vec2> floor;
    // The inner edge of the outline: the inside's own edge.
    std::vector<Vec2> inner;
    // The middle of the outline, closed, counter-clockwise: where a needle's tip cuts it.
    std::vector<Vec2> line;
};

}  // namespace fo::game
