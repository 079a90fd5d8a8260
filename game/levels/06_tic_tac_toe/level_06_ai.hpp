// The computer opponent of tic-tac-toe. It answers half a second after red's mark: its
// first move of a match takes the centre, or a random corner when red holds the centre;
// after that Easy plays at random, Medium takes a win, else blocks red's win, else plays at
// random, and Hard runs the full minimax search, which never loses and wins soonest.
//
// The searches are static and work on a board value, so they can be checked over every
// line of play without a scene; the component wraps them with the timing and the marks.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "game/base/enums.hpp"
#include "game/match/computer_player.hpp"
#include "game/levels/06_tic_tac_toe/tic_tac_toe_board.hpp"

namespace fo::game {

class Level_06;

class Level_06_AI : public ComputerPlayer {
public:
    static constexpr float kReplyDelay = 0.5f;

    Handle<Level_06> gameController;
    // True once the computer has made its first move of the match.
    bool isFirstMove = false;
    std::array<BoardCell, 4> corners{{{0, 0}, {0, 2}, {2, 0}, {2, 2}}};

    // Right after red's mark: the computer's move follows kReplyDelay later.
    void MakeMove();
    // The move itself. Does nothing unless the controller still waits for the computer (a
    // restart in the meantime has handed the board back to red).
    void _MakeMove();
    void MakeRandomMove();
    void MakeMediumMove();
    void MakeHardMove();
    // Take the first cell (scan order) that wins for the computer / that red would win
    // with; false, with nothing placed, when there is none.
    bool TryToWin();
    bool TryToBlockOpponent();

    // --- The searches, on a board value -------------------------------------------------
    // The cells the first move picks from: the centre when it is empty, else the corners.
    std::vector<BoardCell> FirstMoveChoices(const TicTacToeBoard& board) const;
    // The first empty cell in scan order where a mark of `who` completes a line.
    static std::optional<BoardCell> TryToCompleteLine(TicTacToeBoard& board, Player who);
    // Draws x, then y, until the cell is empty; none on a full board (where the draw
    // would never end).
    static std::optional<BoardCell> RandomEmptyCell(const TicTacToeBoard& board, Random& random);
    // A red win scores depth - 10, a computer win 10 - depth, a full board 0; the computer
    // maximises, red minimises. Full search, trial marks set and removed on `board`.
    static int Minimax(TicTacToeBoard& board, int depth, bool isMaximizing);
    // The empty cell with the strictly highest Minimax(board, 0, false) after the computer's
    // mark there; the first in scan order wins ties. None on a full board.
    static std::optional<BoardCell> BestHardCell(TicTacToeBoard& board);

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_06_AI"; }

private:
    void FirstMove();
    // The computer's mark lands like a player's.
    void Take(BoardCell cell);
    TicTacToeBoard* board() const;
};

}  // namespace fo::game
