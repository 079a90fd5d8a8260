/*
 * Answers questions about a 3 x 3 board by testing it against one fixed table of eight lines.
 * Cells go in and out through at and set, which check their indices first. lineOwner decides
 * whether one table line belongs to a side; GetWinner stops at the first such line, while
 * completedLines walks the same order and gathers them all. The table's order is also the
 * numbering that winLineCells and completedLines give out.
 */
#include "game/levels/06_tic_tac_toe/tic_tac_toe_board.hpp"

#include <stdexcept>
#include <string>

namespace fo::game {

namespace {

void check(int x, int y) {
    if (!TicTacToeBoard::contains(x, y))
        throw std::out_of_range("tic-tac-toe cell (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the 3 x 3 board");
}

constexpr std::array<std::array<BoardCell, 3>, kWinLineCount> kLines = {{
    {{{0, 0}, {1, 0}, {2, 0}}},
    {{{0, 1}, {1, 1}, {2, 1}}},
    {{{0, 2}, {1, 2}, {2, 2}}},
    {{{0, 0}, {0, 1}, {0, 2}}},
    {{{1, 0}, {1, 1}, {1, 2}}},
    {{{2, 0}, {2, 1}, {2, 2}}},
    {{{0, 0}, {1, 1}, {2, 2}}},
    {{{0, 2}, {1, 1}, {2, 0}}},
}};

// The owner when all three cells of the line hold the same side, else None.
Player lineOwner(const TicTacToeBoard& b, int line) {
    // No range check here: callers pass 0..7, built by row, column and the diagonal constants.
    const auto& c = kLines[size_t(line)];
    Player p = b.at(c[0]);
    // Without the None test, three empty cells would count as a complete line.
    return p != Player::None && b.at(c[1]) == p && b.at(c[2]) == p ? p : Player::None;
}

constexpr int row(int y) { return y; }
constexpr int column(int x) { return 3 + x; }
constexpr int kDiagonal = 6, kAntiDiagonal = 7;

}  // namespace

Player TicTacToeBoard::at(int x, int y) const {
    check(x, y);
    return cells_[size_t(x)][size_t(y)];
}

void TicTacToeBoard::set(int x, int y, Player owner) {
    check(x, y);
    cells_[size_t(x)][size_t(y)] = owner;
}

void TicTacToeBoard::clear() {
    for (auto& column : cells_) column.fill(Player::None);
}

std::vector<BoardCell> TicTacToeBoard::emptyCells() const {
    std::vector<BoardCell> out;
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y)
            if (cells_[size_t(x)][size_t(y)] == Player::None) out.push_back({x, y});
    return out;
}

const std::array<BoardCell, 3>& winLineCells(int line) {
    if (line < 0 || line >= kWinLineCount)
        throw std::out_of_range("tic-tac-toe win line " + std::to_string(line) + " is not one of 0..7");
    return kLines[size_t(line)];
}

Player GetWinner(const TicTacToeBoard& board) {
    for (int i = 0; i < 3; ++i) {
        if (Player p = lineOwner(board, column(i)); p != Player::None) return p;
        if (Player p = lineOwner(board, row(i)); p != Player::None) return p;
    }
    if (Player p = lineOwner(board, kDiagonal); p != Player::None) return p;
    return lineOwner(board, kAntiDiagonal);
}

// A full board can still hold a winning line, so true alone does not mean a draw.
bool IsBoardFull(const TicTacToeBoard& board) {
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if (board.at(x, y) == Player::None) return false;
    return true;
}

CompletedLines completedLines(const TicTacToeBoard& board) {
    CompletedLines out;
    auto note = [&](int line) {
        if (Player p = lineOwner(board, line); p != Player::None) {
            out.lines.push_back(line);
            // A later line overwrites the owner: with red filling x = 0 and blue x = 1, this ends
            // as blue while GetWinner returns red.
            out.owner = p;
        }
    };
    // A side holding both column x = 0 and row y = 0 gives lines {3, 0}, not sorted.
    for (int j = 0; j < 3; ++j) {
        note(column(j));
        note(row(j));
    }
    note(kDiagonal);
    note(kAntiDiagonal);
    return out;
}

}  // namespace fo::game
