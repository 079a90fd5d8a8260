// Table tennis seen from above. Red plays from the lower end, blue from the upper; each
// drags a bat inside its own zone, both at once. A bat that touches the ball sends it at
// the far end; a ball that leaves an end over the table's width scores for the side that
// played it there, one that leaves wide scores for the other side. First to 7 points wins.
//
// There is no serve routine: after a point the ball waits at the end it left until a bat
// touches it.
#pragma once

#include <string>

#include "engine/effects/animator.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/levels/02_ping_pong/table_math.hpp"
#include "game/match/level.hpp"

namespace fo::game {

class Level_02_AI;
class Level_02_Ball;
class Level_02_Trigger;

class Level_02 : public Level {
public:
    static constexpr int kPointsToWin = 7;

    Level_02() { currentPlayer = Player::Player1; }

    // --- Scene values, set by the builder ---------------------------------------------------
    Handle<TextRenderer> redWinText, blueWinText;
    Handle<Animator> redZoom, blueZoom;        // each score's "Zoom"
    Handle<GameObject> redScore, blueScore;    // the badges, placed at the ends of the view
    Handle<GameObject> redPaddle, bluePaddle;      // tagged "Paddle", each with a SpeedTracker
    Handle<Level_02_Ball> ball;
    Handle<Level_02_Trigger> redTrigger, blueTrigger;
    Handle<Level_02_AI> aiController;
    SoundClip ballHitClip;
    // Each score stands this far inside its end of the fitted view.
    float scoreInset = 1.6f;

    int redWins = 0;
    int blueWins = 0;

    // A ball left an end: the scorer's count grows, its label zooms, the ball waits again.
    void ScorePoint(table::Scorer scorer);
    // Red to 7 wins for red, blue to 7 for blue (a computer's win is shown as blue's).
    void CheckWinCondition() override;
    // The ball's click, with its haptic pulse.
    void PlayHitClip();
    bool gameOver() const { return currentState == GameState::GameOver; }
    bool blueIsComputer() const { return currentPlayer == Player::AI; }

    // --- Level -------------------------------------------------------------------------------
    void onLevelAwake() override;
    // Both counts to 0, the ball waiting for red's serve, both bats home.
    void ResetBoard() override;
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    // After the match a restart does nothing: it would play on from 7 points.
    void StartNewGame() override;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_02"; }

private:
    void showScore(bool red, bool zoom);
};

}  // namespace fo::game
