// The computer opponent of four-in-a-row. It picks a second after its ball appears: Easy
// drops into a random column with room; Medium takes the first landing slot (row by row
// from the bottom, each row from the left) that completes its own four, else the first that
// would complete red's, else plays like Easy; Hard does the same, and instead of a random
// column takes the one whose trial ball gives the best window score for it against red,
// the leftmost among equals.
//
// The choices are static and work on a board value, so they are checked over any position
// without a scene; the component adds the timing and drops the ball.
#pragma once

#include <optional>
#include <string>

#include "engine/core/random.hpp"
#include "game/match/computer_player.hpp"
#include "game/levels/07_four_in_a_row/four_board.hpp"

namespace fo::game {

class Level_07;

class Level_07_AI : public ComputerPlayer {
public:
    static constexpr float kPickDelay = 1.0f;

    Handle<Level_07> gameController;
    // Reset with the board; nothing reads it.
    bool isFirstMove = false;

    // Right after the computer's ball appears: the pick follows kPickDelay later.
    void MakeMove();
    // Does nothing once the match is over or red has won, or when the turn is no longer
    // the computer's (a restart handed the board back).
    void _MakeMove();
    void MakeRandomMove();
    void MakeMediumMove();
    void MakeHardMove();
    // EvaluateLines(AI) - EvaluateLines(Player1) on the controller's board.
    int EvaluateBoardForAI() const;

    // --- The choices, on a board value ----------------------------------------------------
    // A column drawn until one has room; none on a full board, where the draw never ends.
    static std::optional<int> RandomColumn(const FourBoard& b, Random& random);
    // The first landing slot, row by row from the bottom, where a trial ball of `who`
    // completes four. The trial is taken back.
    static std::optional<Slot> FirstCompletingLanding(FourBoard& b, Player who);
    // The column with room whose trial computer ball scores highest, the first among
    // equals; the best starts below any score, as most positions score below zero for
    // the computer. None on a full board.
    static std::optional<int> BestScoringColumn(FourBoard& b);
    static int Score(const FourBoard& b) { return EvaluateLines(b, Player::AI) - EvaluateLines(b, Player::Player1); }

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_07_AI"; }

private:
    // The steps Medium and Hard share: a win, else a block. True when one was played.
    bool WinOrBlock();
    void Take(int col);
};

}  // namespace fo::game
