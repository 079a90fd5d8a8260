// The base of every mini-game controller: the camera fit, the mode choice, the countdown
// start, the shared winner routine, the exit routine, the blinking turn marker and the
// design events of a match.
//
// One decision per match: after ShowWinner, or after the exit started leaving, a second
// ShowWinner, a RestartGame or another exit only logs. Starting or restarting a match
// cancels every delayed call, routine and tween of the controller and of its pieces (the
// components under its object), so nothing from the last round acts in the next one.
#pragma once

#include <array>
#include <string>

#include "engine/core/routine.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/ui/canvas.hpp"
#include "game/base/camera_fit.hpp"
#include "game/base/enums.hpp"
#include "game/match/computer_player.hpp"
#include "game/match/ui_manager.hpp"

namespace fo::game {

class Level : public Component {
public:
    // Camera placement, set by the mini-game's builder.
    bool isCam_90_Degree = false;
    float camSize = 5;
    bool useCamPosRot = false;
    Vec3 camPos{0, 0, 0};
    Vec3 camRot{0, 0, 0};
    Handle<Canvas> myCanvas;
    bool use3DCam = false;
    Handle<Camera> mainCamera;
    float referenceOrthographicSize = 5;
    float targetAspectRatio = kTargetAspect;
    float currentAspectRatio = kTargetAspect;
    float adjustedSize = 5;
    bool isBounds = false;
    std::array<Handle<GameObject>, 4> allBounds;  // left, right, bottom, top walls

    float AdjustedSize() const { return adjustedSize; }
    float CurrentAspectRatio() const { return currentAspectRatio; }

    // The fields every controller carries.
    Player currentPlayer = Player::Player1;
    GameState currentState = GameState::Player1Turn;
    Player lastcurrentPlayer = Player::Player1;
    GameState lastcurrentState = GameState::Player1Turn;
    Handle<UIManager> uIManager;
    // The mini-game's computer opponent, if it has one: the mini-game points it at its own
    // when it wakes. The difficulty goes into it once when a computer match starts, and
    // again on every choice made while the match runs.
    Handle<ComputerPlayer> computer;

    // --- Level operations ---------------------------------------------------------------
    void ShowWinner(Player winner);
    // The rule of a race to `toWin` points: once either count has reached it (red looked at
    // first) the match is over (GameOver) and its winner shown. True when this call decided.
    bool decideFirstTo(int redPoints, int bluePoints, int toWin);
    void StartLevelCountDown();
    void PvPEvents();
    void PvAiEvents(int dif);
    void OnOffGameObject(float wait, Handle<GameObject> objToOff);
    // The exit ("cross") button.
    void ResetGame();

    // --- The mini-game contract ---------------------------------------------------------
    // The first mode chosen wins: a second press (the other button in the same frame, or
    // the tournament's own start) is ignored.
    void PlayervsPlayer();
    void PlayervsAI();
    virtual void StartNewGameUsingChoice(Player player, GameState turn);
    virtual void StartNewGame();
    // Ignored once the match is decided (the button lies under the win screen anyway).
    void RestartGame();
    virtual void CheckWinCondition() {}
    virtual void ShowDraw();
    virtual void ChangeAIDifficulty(int index);

    // --- What a mini-game fills in ------------------------------------------------------
    // Contract step 1 of the mini-game: prepare its board, then call BeginContract().
    virtual void onLevelAwake() { BeginContract(); }
    // Puts the board back to the start of a match.
    virtual void ResetBoard() {}
    // The computer's difficulty: set into `computer` (a bad index keeps what it had), read
    // from it, or, with no computer, the difficulty chosen on the panel. No mini-game keeps
    // a copy of its own.
    void setAIDifficulty(int index);
    int aiDifficulty() const;
    // Whether the tournament starts this mini-game at once (a few show their choice panel).
    virtual bool startsTournamentAtOnce() const { return true; }

    // The shared part of contract step 1: bind the shared screens and buttons, show the
    // choice panel (or start at once in a tournament).
    void BeginContract();
    // Asks the input gate; false without a UIManager.
    bool InputAllowed() const;
    bool matchDecided() const { return decided_; }
    // The mode chosen for this match: against the computer, or two players.
    bool playsComputer() const { return vsComputer_; }
    uint64_t matchGeneration() const { return generation_; }
    // Cancels every delayed call, routine and tween of the controller and its pieces.
    void beginMatch();

    void awake() override;
    void inspect(Inspector& out) const override;

protected:
    void FitCamera();
    std::string levelKey() const;
    UIManager* ui() const { return uIManager.get(); }
    // Logs that a call came after the match was decided; true when it did.
    bool ignoredAfterDecision(const char* call) const;

private:
    void bindSharedButtons();
    // Starts the mode a rematch asked for, when this scene was opened for one.
    bool startRematch();
    int chosenDifficulty() const;
    Routine TurnMarker(float wait, Handle<GameObject> objToOff);

    bool decided_ = false;
    bool modeChosen_ = false;
    bool vsComputer_ = false;
    uint64_t generation_ = 0;
};

}  // namespace fo::game
