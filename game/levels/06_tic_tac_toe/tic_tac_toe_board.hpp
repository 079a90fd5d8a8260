// The 3 x 3 board of tic-tac-toe and the questions both the controller and the computer
// ask of it: who owns a cell, which lines are complete, who has won, is it full. Plain
// values with no engine in them, so the computer's search can run over millions of trial
// marks without a scene.
#pragma once

#include <array>
#include <vector>

#include "game/base/enums.hpp"

namespace fo::game {

// A cell by its indices on the board, each 0..2.
struct BoardCell {
    int x = 0, y = 0;
    constexpr bool operator==(const BoardCell&) const = default;
};

class TicTacToeBoard {
public:
    static constexpr int kSize = 3;

    static constexpr bool contains(int x, int y) { return x >= 0 && x < kSize && y >= 0 && y < kSize; }

    // Throw std::out_of_range naming the cell when it is not on the board.
    Player at(int x, int y) const;
    void set(int x, int y, Player owner);
    Player at(BoardCell c) const { return at(c.x, c.y); }
    void set(BoardCell c, Player owner) { set(c.x, c.y, owner); }

    // Every cell back to None.
    void clear();
    // The empty cells in scan order: x = 0..2, and within each x, y = 0..2. The computer's
    // searches walk this order, and its tie rules depend on it.
    std::vector<BoardCell> emptyCells() const;

private:
    std::array<std::array<Player, kSize>, kSize> cells_{};  // [x][y], all None
};

// The eight lines in the order of the drawn win lines: 0..2 the rows y = 0, 1, 2;
// 3..5 the columns x = 0, 1, 2; 6 the diagonal (0,0)-(2,2); 7 the diagonal (0,2)-(2,0).
inline constexpr int kWinLineCount = 8;
const std::array<BoardCell, 3>& winLineCells(int line);

// The owner of a complete line, checked column x = i then row y = i for i = 0..2, then the
// two diagonals; None when no line is complete.
Player GetWinner(const TicTacToeBoard& board);
// True when no cell is None.
bool IsBoardFull(const TicTacToeBoard& board);

// Every complete line, as the win test finds them: for j = 0..2 the column x = j (line
// j + 3) then the row y = j (line j), then line 6 and line 7. One mark can complete two
// lines at once, and both are drawn. `owner` is the owner of the last one found.
struct CompletedLines {
    std::vector<int> lines;
    Player owner = Player::None;
};
CompletedLines completedLines(const TicTacToeBoard& board);

}  // namespace fo::game
