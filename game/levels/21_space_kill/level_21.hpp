// The jetpack runner: each side has a lane (red's at the bottom, blue's turned over at the
// top) in which a jetpack rider holds its place while the scenery scrolls past ever faster.
// Holding a finger on one's own half (or the side's button) fires the jetpack and lifts the
// rider; letting go lets it fall. Groups of coins and obstacles, and fast rockets after a
// warning, come through both lanes: a coin is +1, an obstacle or rocket -5, and a count never
// drops below 0. When the clock (45 s) runs out the side with more coins wins; equal counts
// go to blue. Against the computer the blue half takes no finger: the computer flies blue.
//
// Once decided nothing scores, thrusts or moves on: the clock, the spawning, the computer, the
// scroll and the rockets stop. A restart starts the match again from nothing in the same mode.
#pragma once

#include <string>

#include "engine/effects/particle_settings.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/harness/services.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/levels/21_space_kill/level_21_ai.hpp"
#include "game/levels/21_space_kill/level_21_joy_rider.hpp"
#include "game/levels/21_space_kill/level_21_scenery.hpp"
#include "game/levels/21_space_kill/level_21_spawn_controller.hpp"
#include "game/match/level.hpp"

namespace fo::game {

class Level_21 : public Level {
public:
    // --- Scene values, set by the builder ---------------------------------------------------
    Handle<Level_21_AI> aiController;
    Handle<Level_21_SpawnController> _controller;
    Handle<Level_21_JoyRider> redRider, blueRider;
    // The burst where a coin or obstacle is taken.
    ParticleSettings coinCollectEffect;
    // Each lane's star streaks: on with play, off at the end.
    Handle<ParticleSystem> redSky, blueSky;
    // Each lane's scrolling scenery (its hurdles ride with it).
    Handle<GameObject> redProps, blueProps;
    Handle<TextRenderer> redWinText, blueWinText;  // each with an animator taking "Zoom"
    // The clock, once for each end of the table.
    Handle<Label> timerText, blueTimerText;
    Handle<AudioSource> redFlySource, blueFlySource;
    // Blue's "hold to fly", hidden when the computer flies blue.
    Handle<GameObject> blueHint;
    SoundClip blastSfx, collectSfx;
    int winTimer = 45;

    int redCount = 0, blueCount = 0;
    int timerCount = 0;
    float redSpeed = 6, blueSpeed = 6;
    // Legs each lane's scenery has begun this match.
    int redLegs = 0, blueLegs = 0;

    Level_21() { currentPlayer = Player::Player1; }

    bool gameOver() const { return currentState == GameState::GameOver; }
    // Play has started (InitLevel) and the match is not decided.
    bool playing() const { return started_ && !gameOver(); }

    void UpdateScore(bool isRed, int value);
    // Play starts: counts at 0, the scroll, the clock, the spawner and (against it) the computer.
    void InitLevel();
    void SetTimer();
    void StartRedTween();
    void StartBlueTween();
    // The rider met a coin or an obstacle (already checked: in play, still there).
    void TakeCoin(Level_21_JoyRider& rider, GameObject& coin);
    void HitObstacle(Level_21_JoyRider& rider, GameObject& obstacle);
    // The side's jetpack sound on (when sound may play) or off.
    void SetFlySound(bool isRed, bool on);
    // The leg the scroll starts with, by the difficulty chosen (in either mode).
    float FirstLeg() const;

    // --- Level -------------------------------------------------------------------------------
    void onLevelAwake() override;
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    // A full restart in the same mode, everything from the last start cancelled first; once
    // the match is decided it does nothing.
    void StartNewGame() override;
    void ResetBoard() override;
    // The clock ran out: the side with more coins wins, blue on equal counts.
    void CheckWinCondition() override;
    bool startsTournamentAtOnce() const override { return false; }
    // However the match came to be decided, everything stops with it.
    void update() override;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_21"; }

private:
    void showCount(bool isRed, bool zoom);
    void showClock();
    void StartTween(bool isRed);
    void Burst(GameObject& at);
    void PlayClip(const SoundClip& clip);
    void SetSkies(bool on);
    void Stop();

    bool started_ = false;
    bool stopped_ = false;
    Vec3 redPropsHome_, bluePropsHome_;
};

}  // namespace fo::game
