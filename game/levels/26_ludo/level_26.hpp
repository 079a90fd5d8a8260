// Ludo for two: red (at the bottom) and blue (at the top, a second person or the computer)
// race four tokens each from home round the shared track and up their own home column. A
// token enters on a six, lands on an opponent outside a safe square to send it home, and
// the first token on its goal wins. A six or a capture earns another roll; the third six
// in a row forfeits the turn. Red rolls first.
//
// The controller keeps whose turn it is and the prompts, background and counters that go
// with it; the sides (Level_26_Player) do the rolling and moving.
#pragma once

#include <string>

#include "engine/effects/particle_system.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "game/match/level.hpp"
#include "game/feedback/sound_clip.hpp"

namespace fo::game {

class Level_26_AI;
class Level_26_Player;
class Level_26_DiceButton;

class Level_26 : public Level {
public:
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kWinnerDelay = 1.0f;

    Handle<Level_26_AI> aiController;
    Handle<ShapeRenderer> bgSprite;
    Handle<TextRenderer> redWInText, blueWInText;
    int redWin = 0, blueWin = 0;
    Handle<Level_26_Player> redPlayer, bluePlayer;
    Handle<ParticleSystem> redWinEffect, blueWinEffect, killEffect;
    Handle<Level_26_DiceButton> blueButton;
    // Blue's turn badge and roll hint say whose turn it is: the second person's, or the
    // computer's (whose die takes no tap, so it asks for none).
    Handle<TextRenderer> blueTurnText, blueRollHint;
    // Each side's badge sits at its own end of whatever the view shows.
    Handle<GameObject> redBadge, blueBadge;
    float badgeInset = 0.75f;  // from the view's edge to a badge's centre
    SoundClip diceRollRedClip, diceRollBlueClip, goalClip, killClip, moveClip, myTurnClip, opponentTurnClip,
        firstTimeMoveClip, sixClip;

    // Hides the red die's body, shows the mover's prompts and tints the background.
    void ChangeBoard();
    void ChangeBG();
    // The turn passes to the other side.
    void ChangePlayerState();
    // The same side rolls again.
    void SamePlayerState();
    using Level::CheckWinCondition;
    // A token reached its goal: `win` is the side it belongs to.
    void CheckWinCondition(Player win);

    // The side whose turn it is (red while the match is over).
    Level_26_Player* mover() const;
    bool vsComputer() const { return currentPlayer == Player::AI; }
    void PlayClip(const SoundClip& clip);
    // Plays the capture burst where a token was taken.
    void PlayKillEffect(Vec3 at);
    // The exit button. Sixes and captures offer an in-level ad, and an exit pressed while
    // that ad's flow runs would be refused by the ad service and, the match already being
    // marked as left, never be retried: the player would be stuck in the game. So the
    // exit waits for the flow to end.
    void ExitWhenAdAllows();
    bool exitPending() const { return exitPending_; }

    // --- Level ----------------------------------------------------------------------------
    void onLevelAwake() override;
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    // Tokens home, counters, dice and prompts as at the start of a match; Level has cancelled
    // every roll, move, computer call and winner routine still pending.
    void ResetBoard() override;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_26"; }

private:
    Routine ExitAfterAd();
    void bindExit();
    bool exitPending_ = false;
    void showCounters();
    void zoom(const Handle<TextRenderer>& label);
};

}  // namespace fo::game
