// Air hockey on a table seen from above: red defends the bottom end, blue the top. Each side
// drags its paddle within its own half (or moves it with its keys or pad) and returns the
// puck, which the game steers itself; a puck past an end line is a goal for the other side,
// and the first side to seven goals wins. Against the computer blue's paddle heads for where
// the puck is forecast to arrive, missing more often the easier the difficulty.
#pragma once

#include <string>

#include "engine/graphics/renderer2d.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/feedback/speed_tracker.hpp"
#include "game/levels/23_happy_to_meet/level_23_ai.hpp"
#include "game/levels/23_happy_to_meet/level_23_ball.hpp"
#include "game/levels/23_happy_to_meet/level_23_trigger.hpp"
#include "game/match/level.hpp"

namespace fo::game {

class Level_23 : public Level {
public:
    static constexpr int kGoalsToWin = 7;

    // --- Scene values, set by the builder ---------------------------------------------------
    Handle<Level_23_Ball> ball;
    Handle<Level_23_Trigger> redTrigger, blueTrigger;
    Handle<TextRenderer> redWinText, blueWinText;  // each with an animator taking "Zoom"
    Handle<GameObject> redCount, blueCount;        // the badges the labels sit on
    Handle<GameObject> redPaddle, bluePaddle;      // each with a "Paddle" collider and a SpeedTracker
    Handle<Level_23_AI> aiController;
    SoundClip ballHitClip, boundaryHitClip, goalClip;
    Vec3 redPaddleStart, bluePaddleStart;
    // The counts stand this far inside the fitted view's ends, but no further from the
    // centre than `counterReach`: on a tall screen they stay beside the table's ends.
    float counterInset = 0.6f;
    float counterReach = 8.4f;

    int redWins = 0;
    int blueWins = 0;

    // Starts the first serve of the match.
    void InitLevel();
    // A goal for red (true) or blue: counted, shown and heard; false once the match is over.
    bool Score(bool forRed);
    void CheckWinCondition() override;
    // The fast table: the difficulty chosen is Hard (read in both modes).
    bool chosenDifficultyIsHard() const;

    // --- Level -------------------------------------------------------------------------------
    void onLevelAwake() override;
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    // A restart in play starts the match again from nil-nil; a decided match stays decided.
    void StartNewGame() override;
    void ResetBoard() override;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_23"; }

private:
    void showCount(const Handle<TextRenderer>& label, int value, bool zoom);
};

}  // namespace fo::game
