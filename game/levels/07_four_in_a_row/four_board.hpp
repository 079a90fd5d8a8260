// The 6 x 7 grid of four-in-a-row as a plain value, and the rules read off it: the run of a
// side's balls from a slot, whether a slot completes four, the line a win draws, the landing
// row of a column and the window scores the computer weighs positions by. Row 0 is the
// bottom row. The computer's searches and the controller both work on this value, so the
// rules are checked over any position without a scene.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/base/enums.hpp"

namespace fo::game {

struct Slot {
    int row = 0, col = 0;
    bool operator==(const Slot&) const = default;
};

class FourBoard {
public:
    static constexpr int kRows = 6, kCols = 7;

    static bool contains(int row, int col) { return row >= 0 && row < kRows && col >= 0 && col < kCols; }
    // None off the board.
    Player at(int row, int col) const { return contains(row, col) ? cells_[size_t(row)][size_t(col)] : Player::None; }
    // Ignored off the board.
    void set(int row, int col, Player p) {
        if (contains(row, col)) cells_[size_t(row)][size_t(col)] = p;
    }
    void clear() { *this = FourBoard(); }

private:
    std::array<std::array<Player, kCols>, kRows> cells_{};
};

// The four axes a line may run along, in the order a win is looked for; each has the kind
// of line picture a ball shows for it (0 row, 1 column, 2 rising diagonal, 3 falling).
struct Axis {
    int dRow, dCol, lineKind;
};
inline constexpr std::array<Axis, 4> kWinAxes{{{1, 0, 1}, {0, 1, 0}, {1, 1, 2}, {1, -1, 3}}};

// Consecutive slots holding `piece`, starting with the neighbour (row + dRow, col + dCol).
int CheckDirection(const FourBoard& b, int row, int col, Player piece, int dRow, int dCol);
// The first axis (column, row, rising, falling) along which `piece` at (row, col) makes four
// or more, whatever the slot itself holds.
std::optional<Axis> WinningAxis(const FourBoard& b, int row, int col, Player piece);
inline bool isCheckWin(const FourBoard& b, int row, int col, Player piece) {
    return WinningAxis(b, row, col, piece).has_value();
}
// The slots of the run through (row, col) along `axis`, the slot itself left out: the
// neighbours holding `piece` on either side, nearest first.
std::vector<Slot> LineOfWin(const FourBoard& b, int row, int col, Player piece, const Axis& axis);

// The lowest free row of the column, or -1 (a full column, or one off the board).
int GetValidMoveRow(const FourBoard& b, int col);
inline bool IsValidMove(const FourBoard& b, int col) { return GetValidMoveRow(b, col) >= 0; }
bool IsBoardFull(const FourBoard& b);

// One window of four from (row, col) stepping (dRow, dCol): 100 for four of `piece`, 10 for
// three and an empty slot, 5 for two and two empty, else 0.
int EvaluateLine(const FourBoard& b, int row, int col, int dRow, int dCol, Player piece);
// The sum over every window of four on the board (69 of them).
int EvaluateLines(const FourBoard& b, Player piece);

}  // namespace fo::game
