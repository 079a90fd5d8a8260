// The Ludo board as a grid of cells: a cross three cells wide, taller than it is wide so
// it fills a 9:16 phone lying between the two players. The outer ring of the cross is the
// track both sides share, walked clockwise; the middle column of the bottom arm is red's
// home column and that of the top arm blue's, each ending on its own goal beside the
// centre. Red enters at the bottom, blue at the top; blue's path is red's turned half a
// turn, so the two sides meet on the same squares.
//
// Cells are (column, row) with (0, 0) the centre, columns -4..4 and rows -8..8.
#pragma once

#include <array>
#include <vector>

namespace fo::game::ludo {

struct Cell {
    int column = 0, row = 0;
    friend constexpr bool operator==(Cell, Cell) = default;
};

inline constexpr int kHalfColumns = 4;
inline constexpr int kHalfRows = 8;
inline constexpr int kTokensPerSide = 4;
// The shared ring of squares.
inline constexpr int kLoopLength = 4 * (kHalfRows + kHalfColumns) - 4;
// A side walks the ring but for the square just behind its entry, then its home column.
inline constexpr int kLoopSquaresWalked = kLoopLength - 1;
inline constexpr int kHomeColumnLength = 6;
// Every square of a side's path, the goal included: index 0 is the entry, the last the goal.
inline constexpr int kPathLength = kLoopSquaresWalked + kHomeColumnLength + 1;
// Where blue's entry lies on the ring, counted from red's.
inline constexpr int kBlueEntryOnLoop = kLoopLength / 2;
// Path indices of the safe squares of each side's own quarter: its entry and the square
// eight ahead of it.
inline constexpr std::array<int, 2> kSafePathIndices{0, 8};

// The ring, clockwise from red's entry.
const std::vector<Cell>& LoopCells();
// A side's path: entry first, goal last (kPathLength cells).
const std::vector<Cell>& PathCells(bool red);
// The shared squares where no capture happens: both entries and the squares eight ahead.
bool IsSafeCell(Cell cell);
// Part of the cross (track, home columns, goals and centre).
bool OnCross(Cell cell);
// Cell turned half a turn about the centre.
constexpr Cell Turned(Cell c) { return {-c.column, -c.row}; }

}  // namespace fo::game::ludo
