// Tic-tac-toe: red and blue take turns marking empty cells of a 3 x 3 board; three marks in
// a row, a column or a diagonal win, a full board without a line is a draw and the board
// starts again. Whose mark a tap places is decided by `currentState` alone, so either
// player may tap any cell. Against the computer, red's mark hands the turn to Level_06_AI.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/graphics/renderer2d.hpp"
#include "game/match/level.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/levels/06_tic_tac_toe/level_06_ai.hpp"
#include "game/levels/06_tic_tac_toe/tic_tac_toe_board.hpp"

namespace fo::game {

class Level_06 : public Level {
public:
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kTurnMarkerSeconds = 1.0f;
    static constexpr float kWinnerDelay = 1.0f;
    static constexpr float kDrawRestartDelay = 1.0f;

    // Scene values, set by the builder.
    std::array<Handle<GameObject>, 9> cells;  // each carries a Level_06_Trigger
    TicTacToeBoard board;                     // [x][y]; None for an empty cell
    Handle<Level_06_AI> aiController;
    Handle<ShapeRenderer> bgSprite;
    Color bgColorDefault, bgColorPlayer_1, bgColorPlayer_2;
    std::array<Handle<GameObject>, kWinLineCount> winLines;
    std::vector<SoundClip> popClips;
    SoundClip lineClips;
    // Which mark is whose, one at each end of the view.
    Handle<GameObject> redBadge, blueBadge;
    float badgeInset = 0.8f;  // from the view's edge to a badge's centre

    // --- The board ----------------------------------------------------------------------
    void InitializeBoard() { board.clear(); }
    void UpdateBoard();
    // A cell off the board reads as None and is never written (one debug line).
    Player GetCellOwner(int x, int y) const;
    void SetCellOwner(int x, int y, Player player);
    bool IsBoardFull() const { return fo::game::IsBoardFull(board); }

    // --- Play ---------------------------------------------------------------------------
    // A tap on cell (x, y), already past the input gate.
    void CellClicked(int x, int y);
    // The computer's mark, landing like a player's: red to move next.
    void ComputerMarked(int x, int y);
    // Background and turn marker for `currentState`.
    void ChangeBG();
    void CheckWinCondition() override;
    void ShowDraw() override;
    // A random pop sound with a haptic pulse: every mark, and every tap that lands.
    void PlayPop();

    // --- Level ----------------------------------------------------------------------------
    void onLevelAwake() override;
    // Hides the win lines, forgets the computer's first move, empties the board and shows
    // whose turn it is; Level has set the players and the state and cancelled everything
    // the last round left pending (a computer reply, a draw restart, a winner routine).
    void ResetBoard() override;

    bool anyWinLineShown() const;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_06"; }

private:
    void fadeBackground(Color to);
    void showWinLine(int line);
    // The turn markers of both sides, off, with any marker still waiting to show.
    void hideTurnMarkers();
};

}  // namespace fo::game
