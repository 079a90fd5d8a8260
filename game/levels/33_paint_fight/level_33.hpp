// Paint-roller territory: a red and a blue paint roller drive over the floor for 60
// seconds, each painting it in its own colour wherever it rolls, over the other colour.
// Power-ups appear one at a time on a few spots: a bigger roller, a faster roller, or a
// splash of the picker's colour. At time up the larger share of the floor wins; equal
// shares (in whole percent) are a draw, and the match starts over in the same mode.
// Against the computer the blue roller wanders and heads for power-ups (Level_33_AI).
//
// The clock counts whole tenths of a second: 600 ticks, each refreshing the rolling sounds,
// the brushes (a standing roller does not paint), the timer and the shares; the shares are
// read once more at time up, so the paint of the last tenth counts.
#pragma once

#include <string>

#include "engine/core/routine.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/harness/services.hpp"
#include "engine/paint/paint_surface.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/match/level.hpp"

namespace fo::game {

class Level_33_AI;
class Level_33_PaintRoller;
class Level_33_Powers;

class Level_33 : public Level {
public:
    // A tie shows "Draw!" this long before play starts again.
    static constexpr float kDrawRestartDelay = 1.0f;
    // A restart puts everything home and play starts again this much later.
    static constexpr float kRestartDelay = 1.0f;

    Handle<Level_33_AI> aiController;
    Handle<Level_33_Powers> powerController;
    // The floor's paint surface; it measures the colour shares.
    Handle<PaintSurface> _counter;
    Handle<Level_33_PaintRoller> redRoller, blueRoller;
    Color redRollerColor = Colors::red, blueRollerColor = Colors::blue;
    // The plain floor shown while nobody paints (the countdown, the result).
    Handle<GameObject> spriteBg;
    Handle<TextRenderer> redPercentageText, bluePercentageText, timerText;
    // The timer once more, turned to read from the top.
    Handle<TextRenderer> blueTimerText;
    int levelTime = 60;
    int redCount = 0, blueCount = 0;
    SoundClip deploySfx, hitBoundary, sizeSfx, splashSfx, speedSfx;
    Handle<AudioSource> redRollingSource, blueRollingSource;
    // Each side's end of the screen (its share) and the timer at the left edge, moved to
    // where the fitted camera shows them.
    Handle<GameObject> redEnd, blueEnd, timerEnd;

    Level_33() { currentPlayer = Player::Player1; }

    // Play starts: the floor is shown, the rollers may move, power-ups and the clock start.
    void InitLevel();
    void SetRollingVolume();
    // The paint surface covers what the camera sees.
    void SetPaintCanvasSize();
    Routine LevelTime();
    void CheckWinCondition() override;
    void ShowDraw() override;

    // Plays a clip with a haptic pulse.
    void Play(const SoundClip& clip);
    bool vsComputer() const { return currentPlayer == Player::AI; }
    bool gameOver() const { return currentState == GameState::GameOver; }
    // Between InitLevel and time up, with the match undecided.
    bool playing() const { return clockRunning_ && !gameOver(); }
    // Ticks of the clock this match, and its seconds left as the timer shows them.
    int ticks() const { return ticks_; }
    int totalTicks() const;

    // --- Level ------------------------------------------------------------------------------
    void onLevelAwake() override;
    void onEnable() override;
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    void StartNewGame() override;
    void ResetBoard() override;
    bool startsTournamentAtOnce() const override { return false; }

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_33"; }

private:
    void tick(int ticksLeft);
    void refreshCounts();
    void showTimer(int seconds);
    // The clock ran out: the rollers stop, their sounds and brushes go off, the floor is
    // covered and the shares decide.
    void TimeUp();
    void stopPlay();
    void showFloor(bool painting);
    void placeEnds();
    void restartAfterDraw();
    bool modeChosen_ = false;
    bool clockRunning_ = false;
    int ticks_ = 0;
};

}  // namespace fo::game
