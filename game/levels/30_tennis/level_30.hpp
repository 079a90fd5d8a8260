// Jump tennis: a side view of a court, red at the left end (negative x), blue at the right.
// The players can only jump, each from its one button. The ball flies at a constant speed
// with a small slope, bouncing off floor and ceiling; a racket sends it back with a slope
// from where it met the racket's sweet spot, and a hit close to the sweet spot makes it a
// fire ball at one and a half times the speed. A ball that gets past a player is a point
// for the other side, which serves next after the whistle; the first to five wins.
// Against the computer, blue jumps when the ball's path will pass well above it.
#pragma once

#include <string>

#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/match/level.hpp"

namespace fo::game {

class Level_30_AI;
class Level_30_Ball;
class Level_30_Player;

class Level_30 : public Level {
public:
    // --- Scene values, set by the builder ---------------------------------------------------
    float jumpForce = 5;
    ForceMode2D forceMode = ForceMode2D::Impulse;
    Handle<Level_30_AI> aiController;
    Handle<TextRenderer> redWinText, blueWinText;  // each with an animator taking "Zoom"
    Handle<Level_30_Player> redPlayer, bluePlayer;
    Handle<Level_30_Ball> ball;
    // The jump buttons, each its side's third of the screen; blue's hidden against the computer.
    Handle<GameObject> redBtn, blueBtn;
    SoundClip fireBallClip, tennisHitClip, floorHitClip, whisleClip;

    int redWins = 0;
    int blueWins = 0;
    // The first serve has been called for (after the countdown).
    bool ballStarted = false;

    Level_30() { currentPlayer = Player::Player1; }

    void StartBall();
    // A ball past a player: the other side's point, shown with a "Zoom"; false once over.
    bool AddPoint(bool red);
    // Red over four points wins, else blue over four; a winner ends the match once.
    void CheckWinCondition() override;
    void PlayClip(const SoundClip& clip) const;

    // --- Level -------------------------------------------------------------------------------
    void onLevelAwake() override;
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    // A restart in play copies the state back and carries on from the score it stands at;
    // once the match is over it does nothing at all.
    void StartNewGame() override;
    void ResetBoard() override;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_30"; }

private:
    void showCount(const Handle<TextRenderer>& label, int value, bool zoom);
    void placeButtons();
    void configureLayers();
    Routine ResumeOnceTheGateOpens();
};

}  // namespace fo::game
