// Spinner battle: two spinning tops in a round arena, each steered by its side's joystick.
// Tops that meet are knocked apart; a top that touches the ring round the arena is out and
// the other side scores. Four points win. Against the computer, blue's top chases red's at
// the speed of the difficulty.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/renderer2d.hpp"
#include "engine/harness/services.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/levels/03_spin_war/level_03_ai.hpp"
#include "game/levels/03_spin_war/level_03_spinner.hpp"
#include "game/match/level.hpp"

namespace fo::game {

class Level_03 : public Level {
public:
    static constexpr int kPointsToWin = 4;
    // Only the first few hit sounds are picked from.
    static constexpr int kHitClipChoice = 3;

    // --- Scene values, set by the builder ---------------------------------------------------
    Handle<TextRenderer> redWinText, blueWinText;  // each with an animator taking "Zoom"
    Handle<Level_03_Spinner> redSpinner, blueSpinner;
    Handle<GameObject> blueJoystick;
    Handle<GameObject> targetPoint;
    std::vector<SoundClip> collides;
    Handle<AudioSource> rotation;  // the spinning sound, looping
    Handle<Level_03_AI> aiController;

    int redWins = 0;
    int blueWins = 0;

    Level_03() { currentPlayer = Player::Player1; }

    // A point for red (true) or blue, shown with a "Zoom"; then the win test. Nothing once
    // the match is over.
    void Score(bool forRed);
    void CheckWinCondition() override;
    Vec2 target() const;
    // One of the first few hit sounds, or none when the scene has none.
    const SoundClip* hitClip();

    // --- Level -------------------------------------------------------------------------------
    void onLevelAwake() override;
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    // A restart in play begins again from nil-nil; a decided match stays decided.
    void StartNewGame() override;
    void ResetBoard() override;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_03"; }

private:
    void showCount(const Handle<TextRenderer>& label, int value, bool zoom);
    void setSpinSound(bool on);
};

}  // namespace fo::game
