/*
 * Chooses and places the computer's marks. MakeMove only starts a delay; _MakeMove then checks the
 * turn and goes to the opening move or to the current difficulty, and the chosen cell reaches the
 * controller through Take. The line and minimax searches try marks on the controller's own board,
 * not on a copy, so each trial mark must be removed before the search goes on or returns.
 * `isFirstMove` is set here and cleared by the controller when it resets the board.
 */
#include "game/levels/06_tic_tac_toe/level_06_ai.hpp"

#include <algorithm>
#include <climits>

#include "engine/core/log.hpp"
#include "game/levels/06_tic_tac_toe/level_06.hpp"

namespace fo::game {

TicTacToeBoard* Level_06_AI::board() const {
    Level_06* g = gameController.get();
    return g ? &g->board : nullptr;
}

void Level_06_AI::MakeMove() { schedule("_MakeMove", kReplyDelay, [this] { _MakeMove(); }); }

void Level_06_AI::_MakeMove() {
    Level_06* g = gameController.get();
    if (!g) {
        log().debug("Level_06_AI: no controller; no move");
        return;
    }
    if (g->currentState != GameState::AITurn) {
        log().debug("Level_06_AI: not the computer's turn any more; no move");
        return;
    }
    if (!isFirstMove) {
        FirstMove();
    } else {
        switch (currentDifficulty) {
            case Difficulty::Easy: MakeRandomMove(); break;
            case Difficulty::Medium: MakeMediumMove(); break;
            case Difficulty::Hard: MakeHardMove(); break;
        }
    }
    // CellClicked plays its own pop but ComputerMarked does not, so the computer's mark gets its
    // sound here.
    g->PlayPop();
}

void Level_06_AI::Take(BoardCell cell) {
    if (Level_06* g = gameController.get()) g->ComputerMarked(cell.x, cell.y);
}

std::vector<BoardCell> Level_06_AI::FirstMoveChoices(const TicTacToeBoard& b) const {
    if (b.at(1, 1) == Player::None) return {{1, 1}};
    // After red's opening the centre is red's and every corner is still free.
    std::vector<BoardCell> free;
    for (BoardCell c : corners)
        if (TicTacToeBoard::contains(c.x, c.y) && b.at(c) == Player::None) free.push_back(c);
    return free;
}

void Level_06_AI::FirstMove() {
    TicTacToeBoard* b = board();
    if (!b) return;
    // Spent whichever branch places the mark, so later replies follow the difficulty.
    isFirstMove = true;
    if (auto cell = random().pick(FirstMoveChoices(*b))) Take(*cell);
    else MakeRandomMove();  // no corner left: a board the first move was never meant for
}

void Level_06_AI::MakeRandomMove() {
    TicTacToeBoard* b = board();
    if (!b) return;
    if (auto cell = RandomEmptyCell(*b, random())) Take(*cell);
    else log().debug("Level_06_AI: no empty cell for a random move");
}

// True means the mark is already placed and the turn passed on, so the caller must not place
// another.
bool Level_06_AI::TryToWin() {
    TicTacToeBoard* b = board();
    auto cell = b ? TryToCompleteLine(*b, Player::AI) : std::nullopt;
    log().debug(cell ? "Try To Win" : "Try To Win False");
    if (cell) Take(*cell);
    return cell.has_value();
}

bool Level_06_AI::TryToBlockOpponent() {
    TicTacToeBoard* b = board();
    auto cell = b ? TryToCompleteLine(*b, Player::Player1) : std::nullopt;
    log().debug(cell ? "Try To Block" : "Try To Block False");
    if (cell) Take(*cell);
    return cell.has_value();
}

void Level_06_AI::MakeMediumMove() {
    // The || stops at the first success: a win is taken before a block, and no second mark follows
    // either.
    if (TryToWin() || TryToBlockOpponent()) return;
    MakeRandomMove();
}

void Level_06_AI::MakeHardMove() {
    TicTacToeBoard* b = board();
    if (!b) return;
    if (auto cell = BestHardCell(*b)) Take(*cell);
}

// Expects a board where `who` has no line yet; otherwise the first empty cell would pass as the
// winning one. The trial mark is removed before the result is acted on, so the board comes back
// unchanged either way.
std::optional<BoardCell> Level_06_AI::TryToCompleteLine(TicTacToeBoard& b, Player who) {
    for (BoardCell c : b.emptyCells()) {
        b.set(c, who);
        bool wins = GetWinner(b) == who;
        b.set(c, Player::None);
        if (wins) return c;
    }
    return std::nullopt;
}

std::optional<BoardCell> Level_06_AI::RandomEmptyCell(const TicTacToeBoard& b, Random& random) {
    if (IsBoardFull(b)) return std::nullopt;
    // Red opens, so the computer's last turn still has two empty cells; even then a try hits two
    // times in nine.
    while (true) {
        int x = random.range(0, 3);
        int y = random.range(0, 3);
        if (b.at(x, y) == Player::None) return BoardCell{x, y};
    }
}

// Depth counts the marks after the candidate one. A candidate that wins at once scores 10, a win
// on the computer's following mark 8; red winning with its next mark scores -9, one turn later -7.
// So quick wins and late losses are preferred.
int Level_06_AI::Minimax(TicTacToeBoard& b, int depth, bool isMaximizing) {
    Player winner = GetWinner(b);
    if (winner == Player::Player1) return depth - 10;
    if (winner == Player::AI) return 10 - depth;
    // Tested after the winner, so a line made by the ninth mark is not scored as a draw.
    if (IsBoardFull(b)) return 0;
    // These starting values are always replaced: a board that is not full has at least one empty
    // cell to try.
    int best = isMaximizing ? INT_MIN : INT_MAX;
    for (BoardCell c : b.emptyCells()) {
        b.set(c, isMaximizing ? Player::AI : Player::Player1);
        int value = Minimax(b, depth + 1, !isMaximizing);
        b.set(c, Player::None);
        best = isMaximizing ? std::max(best, value) : std::min(best, value);
    }
    return best;
}

std::optional<BoardCell> Level_06_AI::BestHardCell(TicTacToeBoard& b) {
    std::optional<BoardCell> best;
    // Lower than any score, so the first empty cell is accepted even when every choice loses.
    int bestScore = INT_MIN;
    for (BoardCell c : b.emptyCells()) {
        b.set(c, Player::AI);
        // The computer's mark is already on the board, so red, the minimising side, replies next.
        int score = Minimax(b, 0, false);
        b.set(c, Player::None);
        if (score > bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return best;
}

void Level_06_AI::inspect(Inspector& out) const {
    out.field("currentDifficulty", currentDifficulty).field("isFirstMove", isFirstMove);
}

}  // namespace fo::game
