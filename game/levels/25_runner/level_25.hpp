// Hurdle runner: each side has a lane with a floor and a ceiling, red's at the bottom of the
// screen and blue's at the top, mirrored. Its runner runs along one surface while the scenery
// and the hurdles scroll past; the side's button flips it to the other. Coins +1, obstacles
// -5 (a count never drops below 0). 45 s after play starts the higher count wins; equal
// counts go to blue. Against the computer, blue's runner flips for what its look-ahead sees.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/renderer2d.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/levels/25_runner/level_25_ai.hpp"
#include "game/levels/25_runner/level_25_hurdle_controller.hpp"
#include "game/levels/25_runner/level_25_runner.hpp"
#include "game/levels/25_runner/level_25_scroll.hpp"
#include "game/match/level.hpp"

namespace fo::game {

// Makes the burst shown where a coin was taken, under the given parent.
using EffectTemplate = std::function<GameObject&(GameObject& parent)>;

class Level_25 : public Level {
public:
    // --- Scene values, set by the builder ---------------------------------------------------
    Handle<Level_25_AI> aiController;
    Handle<Level_25_HurdleController> _controller;
    EffectTemplate coinCollectEffect;
    std::vector<Handle<Level_25_Scroll>> movingEnvironment;
    Handle<Level_25_Scroll> spawnParent;
    Handle<Level_25_Runner> redRunner, blueRunner;
    Handle<TextRenderer> redWinText, blueWinText;  // each with an animator taking "Zoom"
    SoundClip coinCollectSfx, coinLoseSfx, jumpSfx;
    // Each side's lane, put against the edge of the screen the camera shows.
    Handle<GameObject> redSide, blueSide;
    int winTimer = 45;

    int redCount = 0;
    int blueCount = 0;

    Level_25() { currentPlayer = Player::Player1; }

    // The side's count moved by `value`, never below 0, shown with a "Zoom". Nothing once
    // the match is over.
    void UpdateScore(bool isRed, int value);
    // Play begins: counts at 0, runners free, hurdles and scenery moving, the deadline set.
    void OnCompleteTimer();
    // The deadline: the higher count wins, equal counts go to blue.
    void CheckWinCondition() override;
    bool over() const { return currentState == GameState::GameOver || matchDecided(); }
    // Play has begun and the match is not over.
    bool running() const { return running_ && !over(); }

    // --- Level -------------------------------------------------------------------------------
    void onLevelAwake() override;
    // The choice panel shows in a tournament too.
    bool startsTournamentAtOnce() const override { return false; }
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    // Ignored once the match is over; else back to the start of play, which resumes as soon
    // as the input gate opens (at once, or after a countdown still running).
    void StartNewGame() override;
    void ResetBoard() override;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_25"; }

private:
    void showCount(const Handle<TextRenderer>& label, int value, bool zoom);
    void placeSides();
    void showOverlay(bool on);
    void setScrolling(bool on);
    bool running_ = false;
};

}  // namespace fo::game
