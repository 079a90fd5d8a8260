// Tank duel: two tanks in a walled arena seen from above. Each side drives its tank with one
// joystick and turns its gun with the other; holding the gun stick deflected fires a shell
// every 0.2 s. A shell that strikes a tank takes one of its 10 hit points; the first tank
// down to none loses. Against the computer, blue's gun always points at red, fires at the
// difficulty's interval from the mode choice on, and for 3 s after each red shot blue's tank
// closes in on red or backs off.
#pragma once

#include <array>
#include <string>

#include "engine/graphics/renderer2d.hpp"
#include "engine/harness/services.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/levels/14_tank/level_14_ai.hpp"
#include "game/levels/14_tank/level_14_tank.hpp"
#include "game/match/level.hpp"

namespace fo::game {

class Level_14 : public Level {
public:
    static constexpr int kHitPoints = 10;
    static constexpr float kEngineVolume = 0.5f;

    // --- Scene values, set by the builder ---------------------------------------------------
    Handle<TextRenderer> redWinText, blueWinText;  // each with an animator taking "Zoom"
    // The pips beside each count: one lit for every hit point left.
    std::array<Handle<ShapeRenderer>, kHitPoints> redPips, bluePips;
    Color redPipColor = Colors::white, bluePipColor = Colors::white, spentPipColor = Colors::clear;
    Handle<Level_14_Tank> redTank, blueTank;
    Handle<GameObject> blueJoystickTank, blueJoystickGun;
    SoundClip hitTankClip, hitWallClip, fireClip;
    Handle<AudioSource> tank;  // the engines' hum, looping
    Handle<Level_14_AI> aiController;
    // How thick the walls round the arena are: a shell farther out than that is lost.
    float wallThickness = 0.6f;

    int redWins = kHitPoints;
    int blueWins = kHitPoints;

    Level_14() { currentPlayer = Player::Player1; }

    // One hit point off the side's tank, shown with a "Zoom"; then the win test. Nothing once
    // the match is over or when the tank has none left.
    void LoseHitPoint(bool red);
    void CheckWinCondition() override;
    bool over() const { return currentState == GameState::GameOver; }
    // The blue tank is driven by a second player (not the computer, and not before a mode).
    bool blueIsPlayer() const { return currentPlayer == Player::Player2; }
    bool blueIsComputer() const { return currentPlayer == Player::AI; }
    // Inside the arena's walls (with their thickness): a shell beyond is lost.
    bool insideArena(Vec2 p) const;

    // --- Level -------------------------------------------------------------------------------
    void onLevelAwake() override;
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    // A restart in play begins again at full hit points; a decided match stays decided.
    void StartNewGame() override;
    void ResetBoard() override;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_14"; }

private:
    void showHitPoints(bool red, bool zoom);
    void setEngineSound(bool on);
    void clearShells();
};

}  // namespace fo::game
