// A penalty shoot-out on one pitch with one goal. The sides take turns: the shooter swipes
// from the ball toward the goal and the ball flies for half a second to the aim point
// nearest the release; the other side keeps goal, swiping to send the keeper to one of its
// dives. A ball that reaches its aim point scores; one the keeper stops, or one aimed
// outside the posts, does not. After each kick the camera turns half a circle so the next
// shooter has the ball at their end, and the keeper takes the defending side's colours.
// The first side to three goals wins. Against the computer, blue both shoots and keeps.
#pragma once

#include <array>
#include <string>

#include "engine/graphics/renderer2d.hpp"
#include "engine/harness/services.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/levels/12_penalty_kicks/level_12_ai.hpp"
#include "game/levels/12_penalty_kicks/level_12_ball.hpp"
#include "game/levels/12_penalty_kicks/level_12_swipe.hpp"
#include "game/match/level.hpp"

namespace fo {
class TrailRenderer;
}

namespace fo::game {

class Level_12 : public Level {
public:
    static constexpr int kGoalsToWin = 3;
    static constexpr float kFlight = 0.5f;       // the kick, spot to aim point
    static constexpr float kGoalReach = 0.5f;    // a ball this near its aim point has scored
    static constexpr float kDive = 0.1f;
    static constexpr float kWaitAfterKick = 1.0f;
    static constexpr float kTurn = 0.4f;         // the camera's half-turn
    static constexpr float kKeeperReturn = 0.25f;
    static constexpr float kBallReturn = 0.5f;
    static constexpr float kTrailTime = 0.2f;

    // --- Scene values, set by the builder ---------------------------------------------------
    Handle<Level_12_Swipe> _swipe;
    Handle<Level_12_AI> aiController;
    Handle<GameObject> footBall;
    Handle<Level_12_Ball> ball;
    Handle<TrailRenderer> ballTrail;
    Vec3 footBallDefaultPos;
    Handle<GameObject> goalKeeper;
    Vec3 goalKeeperDefaultPos;
    Handle<GameObject> blueGoalKeeper, redGoalKeeper;
    Handle<TextRenderer> redWinText, blueWinText;  // each with an animator taking "Zoom"
    Handle<GameObject> redCount, blueCount;        // the badges the labels sit on
    std::array<Handle<GameObject>, kGoalsToWin> redPips, bluePips;  // one lit per goal
    // Goal, keeper moves, save, kick, whistle.
    SoundClip GoalClip{"coin", 0.9f, 0.9f}, GoalKeeperMoveClip{"swoosh", 0.8f, 1.0f};
    SoundClip GoalStopClip{"bounce", 0.9f, 0.8f}, KickClip{"hit", 1.0f, 1.3f}, whisleClip{"whistle", 0.8f, 1.0f};
    Handle<AudioSource> crowd;  // the stands, looping: heard only while a match is played
    static constexpr float kCrowdVolume = 0.5f;

    int redWins = 0;
    int blueWins = 0;
    bool isGoal = false;
    bool isFootBallShoot = false;
    SwipeTarget footBalTarget;  // the aim point of the kick under way, with its index
    Vec3 GolieTarget;

    // --- Play ---------------------------------------------------------------------------------
    // A swipe on the ball, read as the aim point nearest its release.
    void TriggerClicked(const SwipeTarget& target);
    // A swipe for the keeper, read as the dive position nearest its release.
    void TriggerClickedForGoalKeeper(const SwipeTarget& target);
    void ShootFootBallByPlayer(const SwipeTarget& target, bool isGolieAI);
    void ShootFootBallByPlayer2(const SwipeTarget& target);
    void SetGoliePos(Vec3 target);
    void ResetFootBallPosByPlayer();
    void ResetFootBallPosByPlayer2();
    void _ResetCustom();
    void CheckWinCondition() override;

    // Whether keeper swipes are taken now: not from a kick's end until the next kick's
    // turn has begun.
    bool keeperListens() const { return !kickEnded_; }
    // The side that shoots in the present turn.
    bool redShoots() const { return currentState == GameState::Player1Turn; }

    // --- Level -------------------------------------------------------------------------------
    void onLevelAwake() override;
    void ResetBoard() override;
    void StartNewGameUsingChoice(Player player, GameState turn) override;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_12"; }

private:
    void kick(const SwipeTarget& target, bool byRed);
    // The ball's flight is over: a goal, a save or a wide kick, then the reset a second on.
    void MoveEnded(bool byRed);
    // The camera's half-turn to an absolute roll, then the keeper and the ball go back.
    void turnThenReturn(float roll, bool redKeepsNext);
    void showLook(bool redKeeps);
    void showCount(bool red, bool zoom);
    void setTrail(float seconds);
    void play(const SoundClip& clip);
    void setCrowd(float volume);
    GameObject* cameraObject() const;

    bool kickEnded_ = false;
};

}  // namespace fo::game
