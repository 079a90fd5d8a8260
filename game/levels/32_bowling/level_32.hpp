// Ten-pin bowling, one lane a side, on the 3D physics. Red bowls first, then blue, five
// balls each; a swipe throws. Four seconds after each throw the lane's fallen pins are
// counted: all ten score 20, fewer their number. Then the turn changes over 1.01 s, during
// which nobody may throw: the thrower's lane goes, the other side's comes back set up
// afresh, its pins held still until the change ends. After ten throws the higher total
// wins; equal totals go to red. Against the computer, blue bowls by itself.
//
// The camera looks straight down on the lanes while the game is open, with world +x to the
// right of the screen on both lanes, so a swipe to the right sends either ball to the right.
#pragma once

#include <array>
#include <string>

#include "engine/ui/label.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/levels/32_bowling/level_32_ai.hpp"
#include "game/match/level.hpp"

namespace fo {
class PerspectiveCamera3D;
}

namespace fo::game {

class Level_32_Controller;
class Level_32_BallPlayer;
class Level_32_TurnBanner;

class Level_32 : public Level {
public:
    static constexpr int kBallsEach = 5;
    static constexpr int kStrikeScore = 20;
    static constexpr float kChangeTime = 1.01f;

    // --- Scene values, set by the builder ---------------------------------------------------
    Handle<Level_32_AI> aiController;
    Handle<Label> redWinText, blueWinText;
    // A pip for each ball a side has still to bowl.
    std::array<Handle<GameObject>, kBallsEach> redPips, bluePips;
    Handle<Level_32_Controller> redController, blueController;
    Handle<Level_32_TurnBanner> levelAnimation;
    SoundClip bowlClip{"swoosh", 0.9f, 0.55f};
    // The lens the main camera looks through while the game is open: its horizontal field.
    float fieldOfView = 30;

    int redWins = 0, blueWins = 0;
    int redStates = kBallsEach, blueStates = kBallsEach;
    bool stateInChange = false;
    bool firstTime = true;

    // --- Play ---------------------------------------------------------------------------------
    // A side's throw was counted: its score and its throws left, then the turn goes on.
    void AddThrow(bool isRed, int pinsDown);
    void CheckWinCondition(bool isRed);
    void ChangeState(bool isRed);
    void ChangeBoolState();
    // The lane shown now, whose ball is live.
    Level_32_Controller* activeLane() const;
    Level_32_BallPlayer* activeBall() const;
    // A finger on the screen, passed to the live ball.
    void TouchBegan(Vec2 screen);
    void TouchMoved(Vec2 screen);
    void TouchEnded(Vec2 screen);
    void TouchCancelled();
    PerspectiveCamera3D* lens() const;

    // --- Level -------------------------------------------------------------------------------
    void onLevelAwake() override;
    void ResetBoard() override;
    void StartNewGame() override;
    void onEnable() override;
    void onDisable() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_32"; }

private:
    void lookThroughLens(bool on);
    void showScore(bool red, bool zoom);
    void showLane(Level_32_Controller* lane, bool shown);
};

}  // namespace fo::game
