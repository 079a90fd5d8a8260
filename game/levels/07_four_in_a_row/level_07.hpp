// Four-in-a-row: red and blue take turns dropping a ball into one of seven columns of an
// upright 6 x 7 board; it falls to the lowest free slot. Four of a side's balls in a row, a
// column or a diagonal win; a full board is a draw. Red always starts. The side to move
// drags its ball along the top of the board and lets go over a column; the ball flies there,
// falls, and its landing brings the next ball and the other side's turn. Against the
// computer, the landing of red's ball hands the turn to Level_07_AI.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/renderer2d.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/match/level.hpp"
#include "game/levels/07_four_in_a_row/four_board.hpp"
#include "game/levels/07_four_in_a_row/level_07_ai.hpp"
#include "game/levels/07_four_in_a_row/level_07_ball.hpp"

namespace fo::game {

// Makes a side's ball under `parent`, at its origin.
using BallTemplate = std::function<Level_07_Ball*(GameObject& parent)>;

class Level_07 : public Level {
public:
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kTurnMarkerSeconds = 1.0f;
    static constexpr float kLineDelay = 1.0f;
    static constexpr float kDecisionDelay = 2.5f;
    static constexpr float kDrawLeaveDelay = 1.0f;
    static constexpr float kPulseSeconds = 0.1f;

    // --- Scene values, set by the builder -------------------------------------------------
    uint32_t triggerLayer = 0;
    BallTemplate redBallTemplate, blueBallTemplate;
    Handle<GameObject> ballParent;
    std::array<Handle<GameObject>, FourBoard::kCols> Triggers;  // in column order
    std::array<Handle<ShapeRenderer>, FourBoard::kCols> highlighter;
    Handle<Level_07_AI> aiController;
    Handle<ShapeRenderer> bgSprite;
    Color bgColorDefault, bgColorPlayer_1, bgColorPlayer_2;
    std::vector<SoundClip> popClips;
    SoundClip lineClip, dialClip;
    // "Draw!" at blue's end, turned to read from the top; the shared result line reads
    // from red's.
    Handle<GameObject> blueDrawText;
    // Where the board's drawing ends below, and where the dragged ball's reaches above: each
    // side's texts and markers go in the space between these and its end of the view.
    float boardBottomY = -4.3f, dropRowTopY = 4.7f;

    // --- The match ------------------------------------------------------------------------
    FourBoard board;
    std::array<std::array<Handle<GameObject>, FourBoard::kCols>, FourBoard::kRows> ballFixed;
    Handle<GameObject> ball;  // the ball in play
    bool isClickedAlready = false;
    Player winner = Player::None;
    std::vector<Handle<GameObject>> ballsOfWin;
    int lineKind = -1;  // the picture the winning balls show, -1 before a win

    void InitializeBoard() { board.clear(); }
    bool IsBoardFull() const { return fo::game::IsBoardFull(board); }
    bool IsValidMove(int col) const { return fo::game::IsValidMove(board, col); }
    int GetValidMoveRow(int col) const { return fo::game::GetValidMoveRow(board, col); }
    bool isCheckWin(int row, int col, Player piece) const { return fo::game::isCheckWin(board, row, col, piece); }

    // A person's drop into `col` (the ball flies to posX).
    void CellClicked(int col, float posX);
    // The computer's drop into `col`.
    void ComputerDrops(int col);
    void MoveBall(float posX, int col, bool isAI);
    void CheckWin(int row, int col, Player piece);
    void SaveLineOfWinPositions(int row, int col, Player piece, const Axis& axis);
    // A ball has landed: the next one, and the turn to the other side.
    void NextBall();
    void SpawnNewBall();
    void ChangeBG();
    void LineSound();
    void Decision();
    void ShowDraw() override;

    // --- What the pieces ask --------------------------------------------------------------
    Level_07_Ball* BallInPlay() const;
    // The column whose trigger holds the world point, or -1.
    int ColumnAt(Vec2 world);
    // The x a ball drops from into `col`.
    float ColumnX(int col) const;
    int NearestColumn(float x) const;
    void SetHighlight(int col, float alpha);
    void PlayPop();
    void PlayDial();

    // --- Level ------------------------------------------------------------------------------
    void onLevelAwake() override;
    // Every ball off the board, no winner and no line, red's ball to play; Level has set
    // the players and the state and cancelled what the last round left pending.
    void ResetBoard() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_07"; }

private:
    // A slot taken by `piece` with the ball in play: stored, checked, and the ball joins
    // the winning balls when it completes four.
    void Place(int row, int col, Player piece);
    void ShowLines();
    void LeaveAfterDraw();
    void AssignColumns();
    // The shared turn markers and result line, and blue's "Draw!", into each side's end.
    void PlaceEndPieces();
    void hideTurnMarkers();
    Handle<ShapeRenderer> highlight(int col) const;
};

}  // namespace fo::game
