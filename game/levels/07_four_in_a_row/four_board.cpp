/*
 * Answers questions about a four-in-a-row position by walking the grid afresh on each call, with
 * nothing cached. A run is counted outward from a slot in one direction, two opposite runs decide
 * a win, and windows of four add up to a score. The win walk does not read the slot it starts
 * from, so a drop can be tested before or after it is stored.
 */
#include "game/levels/07_four_in_a_row/four_board.hpp"

namespace fo::game {

int CheckDirection(const FourBoard& b, int row, int col, Player piece, int dRow, int dCol) {
    int n = 0;
    for (int r = row + dRow, c = col + dCol; FourBoard::contains(r, c) && b.at(r, c) == piece; r += dRow, c += dCol) ++n;
    return n;
}

std::optional<Axis> WinningAxis(const FourBoard& b, int row, int col, Player piece) {
    if (piece == Player::None) return std::nullopt;
    for (const Axis& a : kWinAxes) {
        int run = CheckDirection(b, row, col, piece, a.dRow, a.dCol) + CheckDirection(b, row, col, piece, -a.dRow, -a.dCol);
        // The slot itself is in neither count, so three neighbours are enough: two on one side and
        // one on the other give 2 + 1 = 3, which makes four with the ball at the slot.
        if (run > 2) return a;
    }
    return std::nullopt;
}

std::vector<Slot> LineOfWin(const FourBoard& b, int row, int col, Player piece, const Axis& axis) {
    std::vector<Slot> out;
    for (int sign : {1, -1}) {
        const int dr = axis.dRow * sign, dc = axis.dCol * sign;
        for (int r = row + dr, c = col + dc; FourBoard::contains(r, c) && b.at(r, c) == piece; r += dr, c += dc)
            out.push_back({r, c});
    }
    return out;
}

int GetValidMoveRow(const FourBoard& b, int col) {
    if (col < 0 || col >= FourBoard::kCols) return -1;
    for (int r = 0; r < FourBoard::kRows; ++r)
        if (b.at(r, col) == Player::None) return r;
    return -1;
}

bool IsBoardFull(const FourBoard& b) {
    for (int c = 0; c < FourBoard::kCols; ++c)
        if (IsValidMove(b, c)) return false;
    return true;
}

int EvaluateLine(const FourBoard& b, int row, int col, int dRow, int dCol, Player piece) {
    int mine = 0, empty = 0;
    for (int i = 0; i < 4; ++i) {
        // Off the board reads as None and would count as empty, so callers must start windows
        // where all four slots fit.
        Player p = b.at(row + i * dRow, col + i * dCol);
        mine += p == piece;
        empty += p == Player::None;
    }
    if (mine == 4) return 100;
    if (mine == 3 && empty == 1) return 10;
    if (mine == 2 && empty == 2) return 5;
    return 0;
}

int EvaluateLines(const FourBoard& b, Player piece) {
    int score = 0;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c <= 3; ++c) score += EvaluateLine(b, r, c, 0, 1, piece);
    for (int r = 0; r <= 2; ++r)
        for (int c = 0; c < 7; ++c) score += EvaluateLine(b, r, c, 1, 0, piece);
    for (int r = 0; r <= 2; ++r)
        for (int c = 0; c <= 3; ++c) score += EvaluateLine(b, r, c, 1, 1, piece);
    // Falling windows drop three rows, so they start at rows 3 to 5: one from row 5 ends at row 2.
    // The four groups hold 24 + 21 + 12 + 12 = 69 windows.
    for (int r = 3; r <= 5; ++r)
        for (int c = 0; c <= 3; ++c) score += EvaluateLine(b, r, c, -1, 1, piece);
    return score;
}

}  // namespace fo::game
