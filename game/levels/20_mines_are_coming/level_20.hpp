// Minefield arena: red and blue run about a board of tiles, each on its own joystick. Every
// round two tiles are safe and the rest are armed 0.7 s in; the mines pulse at
// mineExplodeTime - 0.75 s after that (red stops there), explode 1 s later, and blue stops
// 0.2 s after the blast. A runner whose circle touches an armed tile at the death test, one
// physics step later, dies. Nobody dead: the next round. One dead: the other wins. Both
// dead: "Draw!" and a new round. Against the computer blue walks to a safe tile.
#pragma once

#include <string>

#include "engine/core/routine.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/levels/20_mines_are_coming/level_20_ai.hpp"
#include "game/levels/20_mines_are_coming/level_20_character.hpp"
#include "game/levels/20_mines_are_coming/level_20_grid.hpp"
#include "game/match/level.hpp"

namespace fo::game {

class Level_20 : public Level {
public:
    // The round's timeline, seconds.
    static constexpr float kArmAfter = 0.7f;
    static constexpr float kWarningBeforeDefault = 0.75f;  // mineExplodeTime - this after arming
    static constexpr float kBlastAfterWarning = 1.0f;
    static constexpr float kBlueStopsAfterBlast = 0.2f;
    static constexpr float kResultAfterTest = 0.5f;
    // After a draw with an in-level ad on its way, the next round waits this long for it.
    static constexpr float kRoundAfterAd = 1.0f, kAdDelay = 0.2f;
    static constexpr float kDrawShown = 1.0f;

    // --- Scene values, set by the builder ---------------------------------------------------
    SoundClip _explosionClip;
    Handle<Level_20_Character> redCharacter, blueCharacter;
    Handle<Level_20_Grid> grid;
    Handle<Level_20_AI> aiController;
    float mineExplodeTime = 3;

    int detonateCount = 0;
    RoutineId roundRoutine = 0;
    // Rounds begun this match, and the game time the current one began at.
    int roundsStarted = 0;
    float roundStartedAt = 0;

    Level_20() { currentPlayer = Player::Player1; }

    bool over() const { return currentState == GameState::GameOver; }
    bool blueIsComputer() const { return currentPlayer == Player::AI; }

    void RestartRound();
    Routine ActivateMines();
    void CheckWinCondition() override;
    void ShowDraw() override;

    // --- Level -------------------------------------------------------------------------------
    void onLevelAwake() override;
    // A tournament shows this game's mode panel too.
    bool startsTournamentAtOnce() const override { return false; }
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    // The restart button: the result text cleared and the mode's side and turn back; the
    // round under way carries on (nothing else is reset), and a decided match stays decided.
    void StartNewGame() override;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_20"; }

private:
    void clearResult();
};

}  // namespace fo::game
