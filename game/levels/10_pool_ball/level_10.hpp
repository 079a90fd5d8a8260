// Pool: one cue ball, seven red balls, seven blue balls and the black on a table seen from
// above. The sides take turns with the same cue ball: press on it, pull away and let go.
// Potting one of one's own balls gives another shot; a scratch (the cue ball in a pocket)
// always passes the turn; the side that pots the black after all seven of its own wins,
// and potting it earlier loses.
//
// A shot is judged by the side that took it, and only once the whole table has come to
// rest: that is when the turn passes or stays, never while balls still roll.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/renderer2d.hpp"
#include "game/match/level.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/levels/10_pool_ball/level_10_ai.hpp"
#include "game/levels/10_pool_ball/level_10_ball.hpp"
#include "game/levels/10_pool_ball/level_10_cue_ball.hpp"
#include "game/levels/10_pool_ball/level_10_rack.hpp"

namespace fo::game {

class Level_10 : public Level {
public:
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kTurnMarkerSeconds = 1.0f;

    // --- Scene values, set by the builder ---------------------------------------------------
    Handle<ShapeRenderer> bgSprite;
    Handle<TextRenderer> redWinText, blueWinText;  // each with an animator taking "Zoom"
    // "Your shot" at each end, shown while that side, a person, may take the shot.
    Handle<GameObject> redYourShot, blueYourShot;
    std::vector<Handle<GameObject>> allHoles;     // the order breaks ties between pockets
    Handle<Level_10_CueBall> cueBall;
    Handle<Level_10_AI> aiController;
    std::vector<SoundClip> ballHits;
    SoundClip potClip;
    // Where the object balls stand before the break, and how one is made; a restart racks
    // the table afresh from these.
    std::vector<RackSpot> rack;
    std::function<Level_10_Ball&(Level_10& level, BallKind kind, Vec2 position, int number)> makeBall;
    float rackJitter = 0;  // each ball up to this far off its spot, drawn from the seeded random
    // The counts stand this far inside each end of the fitted view.
    float counterInset = 0.55f;

    // --- The table (filled by RackBalls) ---------------------------------------------------
    Handle<Level_10_Ball> blackBall;
    std::vector<Handle<Level_10_Ball>> redBalls, blueBalls, allBalls;
    int redWins = 0;   // red balls potted, by either side; 8 once red won on the black
    int blueWins = 0;  // likewise for blue
    float cameraSize = 5;  // the fitted view: the aiming zoom never goes below it

    // --- Turns -------------------------------------------------------------------------------
    void ChangePlayerState();
    void ChangeBG();
    // The pocket nearest `target`; null when the table has none.
    GameObject* FindNearestHole(Vec2 target) const;
    // Every object ball still there sleeps (or stays put awake) and none is dropping.
    bool allBallsSleeping() const;
    using Level::CheckWinCondition;
    void CheckWinCondition(Player winner);

    // --- A shot ------------------------------------------------------------------------------
    // The cue ball left: the shot belongs to the side whose turn it is.
    void ShotTaken();
    bool shotRolling() const { return shotRolling_; }
    GameState shotBy() const { return shotBy_; }
    // No shot rolling, no ball dropping, the cue ball in its place and asleep.
    bool tableAtRest() const;
    // The cue ball went down: the turn passes once the table rests.
    void Scratched() { scratched_ = true; }
    bool scratchedThisShot() const { return scratched_; }
    // A pot animation began / ended; the rest test waits for all of them.
    void PotStarted() { ++potsDropping_; }
    void PotEnded() {
        if (potsDropping_ > 0) --potsDropping_;
    }
    int potsDropping() const { return potsDropping_; }
    // Counts a dropped ball for the side that took the shot; after the match, nothing.
    void ScorePot(const Level_10_Ball& ball);
    // The blue balls still on the table (potted ones and ones dropping are not).
    std::vector<Level_10_Ball*> blueBallsOnTable() const;
    // A random click of `ballHits` for a hit at `speed`; nothing when there are none.
    void PlayHit(float speed);
    void PlayPot();

    // --- Level -------------------------------------------------------------------------------
    void onLevelAwake() override;
    // Racks a fresh table, puts the cue ball back, zeroes the counters and shows whose turn.
    void ResetBoard() override;
    // A restart is ignored while a shot rolls and once the match is over.
    void StartNewGame() override;
    void ShowDraw() override;

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_10"; }

private:
    void RackBalls();
    // Once per shot: the table has come to rest.
    void ShotEnded();
    void showCount(const Handle<TextRenderer>& label, int value, bool zoom);
    void fadeBackground(Color to);
    void showYourShot();
    Player blueSide() const { return currentPlayer == Player::AI ? Player::AI : Player::Player2; }

    bool shotRolling_ = false;
    bool scratched_ = false;
    GameState shotBy_ = GameState::Player1Turn;
    int potsDropping_ = 0;
};

}  // namespace fo::game
