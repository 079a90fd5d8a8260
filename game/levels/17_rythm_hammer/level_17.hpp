// Nail hammering: a timing duel in two phases. In each phase one side places and the other
// hammers. The placer taps to put nails, one at a time, on its own board, which slides on
// towards the hammerer's end; the hammerer taps to swing a hammer and must drive in every
// nail as it passes under it. A nail that reaches the wall at the end of the board's travel
// undriven is a miss for the hammerer. Red places first; then the roles change. After both
// phases the side with fewer misses wins; equal misses are a draw ("Draw!").
//
// `currentPlayer` names the hammerer: Player1 while red hammers, Player2 or AI while blue
// (a person or the computer) does. Each side has ten nails to place; the placing clock
// starts with the placer's first nail (10 s in the first phase, 30 s in the second), or after
// kIdlePlacerSeconds of a placer putting none, so an idle placer's phase ends too. A phase
// ends when the clock runs out (the placer's board goes, with the nails still on it, which
// count neither way) or one second after the placer's tenth nail, number 30, reaches the
// wall. Hits are shown; misses decide.
//
// Each phase has its number (`phase`), and every phase change, nail and wall contact is
// checked against it, so nothing that belongs to a phase gone by acts in the next; once the
// win test has run nothing of play is handled any more. A restart is a whole new match in
// the same mode; after a draw it is the way on (in a tournament it comes by itself).
#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/levels/17_rythm_hammer/hammer_rules.hpp"
#include "game/match/level.hpp"

namespace fo::game {

class Level17_Player;
class Level_17_AI;
class Level_17_Blue;
class Level_17_Nails;
class Level_17_Red;

// Makes a miss marker under the given parent; the controller places and moves it.
using MarkerTemplate = std::function<GameObject&(GameObject& parent)>;

class Level_17 : public Level {
public:
    // --- Scene values, set by the builder ---------------------------------------------------
    // The hands (each with its board) and the one input controller each hand has.
    Handle<Level17_Player> RedPlayer, BluePlayer;
    Handle<Level_17_Red> redInput;
    Handle<Level_17_Blue> blueInput;
    Handle<Level_17_AI> AiController;
    Handle<GameObject> aiControllerObject;  // inactive until a match against the computer
    // The game's own overlay (clocks, counts, scores), shown once a mode is chosen.
    Handle<GameObject> canvas;
    // Each side's placing clock: its seconds and the nails it still has. Only the placer's
    // shows.
    Handle<GameObject> BlueTimer, RedTimer;
    Handle<TextRenderer> blueSecondsText, redSecondsText, BlueNailText, RedNailText;
    // The hit scores, each with an animator taking "Zoom"; and what each side does now.
    Handle<TextRenderer> BlueText, RedText;
    Handle<TextRenderer> blueRoleText, redRoleText;
    // Where each side's hammer comes down, marked while that side hammers.
    Handle<GameObject> redStrikeZone, blueStrikeZone;
    // "Draw!" turned to read from blue's end, beside the shared line red reads.
    Handle<GameObject> blueDrawText;
    MarkerTemplate redMiss, blueMiss;
    Handle<GameObject> markerParent;
    SoundClip nailPlacingSound, hammerHitSound;
    // The first phase's clock.
    float firstPhaseSeconds = hammer::kFirstPhaseSeconds;

    // --- The match ----------------------------------------------------------------------------
    int blueNails = hammer::kNailsPerSide, redNails = hammer::kNailsPerSide;
    bool timerStart = false;
    float placerIdle_ = 0;  // seconds of play the placer has put no nail down in, clock not started
    float timer = hammer::kFirstPhaseSeconds;
    // 10 minus the side's misses as hammerer; a miss raises it to 0 first, so it stops at -1.
    int blueNailLeft = hammer::kNailsPerSide, redNailLeft = hammer::kNailsPerSide;
    bool stopHittingNails = false;
    bool PlayerVSAI = false;
    int blueTurns = 0, redTurns = 0;
    // Set by the win test: no input, nail, wall or phase handling after it.
    bool checkWinnerDecided = false;
    bool isDraw = false;
    int redScore = 0, blueScore = 0;
    // 0 in the first phase, 1 in the second, 2 once both are over.
    int phase = 0;
    // The phase's end is decided (the clock ran out, or the last nail is at the wall) and the
    // roles change soon: no more nails are placed in it.
    bool phaseClosing = false;
    // Miss markers shown this match, for the dump and the tests.
    int missMarkers = 0;

    Level_17() { currentPlayer = Player::Player1; }

    // --- Roles and nails ------------------------------------------------------------------------
    bool IsHammerer(bool red) const { return red == (currentPlayer == Player::Player1); }
    // Play goes on: no win test has run, nothing is decided.
    bool inPlay() const { return !checkWinnerDecided && currentState != GameState::GameOver; }
    // Whether the side may start placing a nail now: it is the placer, has a nail left, and
    // its phase takes nails.
    bool MayPlace(bool red) const;
    // Claims one of the side's nails at the tap (the count goes down at once); false when it
    // may not place.
    bool TakeNail(bool red);
    // A nail claimed in `claimedIn` goes down now only while that phase still takes nails.
    bool AcceptsNail(int claimedIn) const { return inPlay() && !phaseClosing && claimedIn == phase && phase < 2; }
    // A nail went down: the clock starts with the phase's first.
    void NailPlaced();

    // A hammer of `red`'s side drove in a nail.
    void NailDriven(bool red);
    // A nail reached the wall at the end of its board's travel.
    void NailAtWall(Level_17_Nails& nail);
    // A phase's change after its last nail, and the roles handed over by it.
    void ChangeTurn(int ofPhase);
    void HandOverAfterLastNail();
    // The clock of `ofPhase` ran out, and the phase change it brings.
    void _timerEnd();
    void _ResetCustom(int ofPhase);
    void CheckWinCondition() override;
    void showWinnerWithTime(Player winner);
    void ShowDraw() override;

    void PlayClip(const SoundClip& clip) const;

    // --- Level --------------------------------------------------------------------------------
    void onLevelAwake() override;
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    // The whole match again in the same mode; ignored once a winner is decided.
    void StartNewGame() override;
    // Both boards fresh and empty, every count, the clock, the phase and the computer back to
    // the start of a match.
    void ResetBoard() override;

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_17"; }

private:
    void ShowMiss(bool blue);
    void EndPhase();
    void showClock();
    void showCounts();
    void showRoles();
    void showScore(const Handle<TextRenderer>& label, int value, bool zoom);
};

}  // namespace fo::game
