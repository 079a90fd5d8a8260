/*
 * Chooses and plays the computer's drop. A turn runs from a delayed call through a check of the
 * match state to the routine for the current difficulty, which hands at most one column to the
 * controller. The searches put their trial balls on the controller's own board, so each trial is
 * taken back before the search moves on or returns.
 */
#include "game/levels/07_four_in_a_row/level_07_ai.hpp"

#include <climits>

#include "engine/core/log.hpp"
#include "game/levels/07_four_in_a_row/level_07.hpp"

namespace fo::game {

void Level_07_AI::MakeMove() { schedule("_MakeMove", kPickDelay, [this] { _MakeMove(); }); }

void Level_07_AI::_MakeMove() {
    Level_07* g = gameController.get();
    if (!g) {
        log().debug("Level_07_AI: no controller; no move");
        return;
    }
    // The match may have moved on during the pick delay, so the state is read here and not when
    // the pick was scheduled.
    if (g->currentState == GameState::GameOver || g->winner == Player::Player1) return;
    if (g->currentState != GameState::AITurn) {
        log().debug("Level_07_AI: not the computer's turn any more; no move");
        return;
    }
    switch (currentDifficulty) {
        case Difficulty::Easy: MakeRandomMove(); break;
        case Difficulty::Medium: MakeMediumMove(); break;
        case Difficulty::Hard: MakeHardMove(); break;
    }
}

void Level_07_AI::Take(int col) {
    if (Level_07* g = gameController.get()) g->ComputerDrops(col);
}

void Level_07_AI::MakeRandomMove() {
    Level_07* g = gameController.get();
    if (!g) return;
    auto col = RandomColumn(g->board, random());
    if (!col) {
        log().debug("Level_07_AI: no column has room; no move");
        return;
    }
    log().debug(std::to_string(GetValidMoveRow(g->board, *col)) + " " + std::to_string(*col));
    Take(*col);
}

bool Level_07_AI::WinOrBlock() {
    Level_07* g = gameController.get();
    if (!g) return false;
    // Winning comes before blocking, since completing four ends the match and leaves red no reply.
    if (auto s = FirstCompletingLanding(g->board, Player::AI)) {
        log().debug("AI Win Step");
        Take(s->col);
        return true;
    }
    if (auto s = FirstCompletingLanding(g->board, Player::Player1)) {
        log().debug("AI Player Block");
        Take(s->col);
        return true;
    }
    return false;
}

void Level_07_AI::MakeMediumMove() {
    if (!WinOrBlock()) MakeRandomMove();
}

void Level_07_AI::MakeHardMove() {
    if (WinOrBlock()) return;
    Level_07* g = gameController.get();
    if (!g) return;
    if (auto col = BestScoringColumn(g->board)) Take(*col);
    else MakeRandomMove();  // logs that there is nothing to play
}

int Level_07_AI::EvaluateBoardForAI() const {
    Level_07* g = gameController.get();
    return g ? Score(g->board) : 0;
}

std::optional<int> Level_07_AI::RandomColumn(const FourBoard& b, Random& random) {
    // Without this test a full board would keep the loop below drawing for ever.
    if (IsBoardFull(b)) return std::nullopt;
    while (true) {
        int col = random.range(0, FourBoard::kCols);
        if (IsValidMove(b, col)) return col;
    }
}

std::optional<Slot> Level_07_AI::FirstCompletingLanding(FourBoard& b, Player who) {
    for (int r = 0; r < FourBoard::kRows; ++r) {
        for (int c = 0; c < FourBoard::kCols; ++c) {
            // A column has at most one landing row, so it is tried at most once; a win in row 0,
            // column 5 is found before one in row 2, column 1.
            if (GetValidMoveRow(b, c) != r) continue;
            b.set(r, c, who);
            const bool wins = isCheckWin(b, r, c, who);
            b.set(r, c, Player::None);
            if (wins) return Slot{r, c};
        }
    }
    return std::nullopt;
}

std::optional<int> Level_07_AI::BestScoringColumn(FourBoard& b) {
    std::optional<int> best;
    int bestScore = INT_MIN;
    for (int c = 0; c < FourBoard::kCols; ++c) {
        const int r = GetValidMoveRow(b, c);
        if (r < 0) continue;
        b.set(r, c, Player::AI);
        const int score = Score(b);
        b.set(r, c, Player::None);
        // The strict comparison keeps the leftmost of equals: scores of -4, -2 and -2 in columns 0
        // to 2 give column 1.
        if (!best || score > bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return best;
}

void Level_07_AI::inspect(Inspector& out) const {
    out.field("currentDifficulty", currentDifficulty).field("isFirstMove", isFirstMove);
}

}  // namespace fo::game
