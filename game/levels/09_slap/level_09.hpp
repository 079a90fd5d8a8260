// Hand slap: two hands face each other across the middle of the table. The side holding
// the slap may slap at any moment; the other pulls its hand away in time. A slap that lands
// scores for the slapper, who keeps the slap; a slap that finds no hand passes the slap; a
// hand pulled away while nobody slaps (a flinch) scores for the other side. First to five.
//
// `currentPlayer` names the side holding the slap: Player1 (red), Player2 (blue) or AI (the
// computer, which then drives the blue hand). Every point goes through AddPoint, which
// counts nothing once a side has five, so the first side there is the only winner.
#pragma once

#include <array>
#include <string>

#include "engine/core/routine.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "game/match/level.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/levels/09_slap/slap_hand.hpp"
#include "game/levels/09_slap/slap_rules.hpp"

namespace fo::game {

class Level_09_AI;
class Level_09_Red_Hand;
class Level_09_Blue_Hand;
class Level_09_HandControl;

class Level_09 : public Level {
public:
    // Points and the score texts (each with an animator whose trigger "Zoom" pops it).
    int bluePoints = 0, redPoints = 0;
    Handle<TextRenderer> blueScore, redScore;
    // One pip per point to win, filled as the points come.
    std::array<Handle<ShapeRenderer>, slap::kPointsToWin> redPips, bluePips;

    // True while that side's slap is in flight.
    bool redMoved = false, blueMoved = false, aiMoved = false;
    bool isWinner = false;
    bool startGame = false;
    bool playerVsAi = false;
    // Pending requests that the red (blue) hand advance to its ready position.
    bool isRedTurn = false, isBlueTurn = false;

    // The hands, and the press-and-drag controllers when the scene gave the hands those.
    Handle<SlapHand> redSlapHand, blueSlapHand;
    Handle<Level_09_Red_Hand> redHand;
    Handle<Level_09_Blue_Hand> blueHand;
    Handle<GameObject> AiManager;  // inactive until a match against the computer
    Handle<Level_09_AI> aiController;
    Handle<GameObject> redArrow, blueArrow;
    // What each side may do now, at its own end of the table.
    Handle<TextRenderer> redHint, blueHint;
    // The score corners and hints, moved to the ends the screen actually shows.
    Handle<GameObject> redCorner, blueCorner;
    float cornerInset = 0.62f;  // from the view's edge to a corner's centre

    SoundClip slapSound{"hit"};
    SoundClip handMoveSound{"swoosh", 0.8f, 1.1f};

    // --- Play -----------------------------------------------------------------------------
    bool holdsSlap(bool red) const;
    // The one way a point is scored. Ignored (one debug line) once the match is decided.
    void AddPoint(bool toRed);
    // A landed slap: sound with haptic, the slapper's stars, the camera shake.
    void SlapLandedEffects(SlapHand& slapper);
    void PlayHandMoveSound();
    // A touch hand's missed slap has come back to rest: the slap goes to the other side.
    void PassSlapFrom(bool red);
    // The computer's missed slap has come back to rest: the slap goes to red.
    void PassSlapFromComputer();
    void CheckWinCondition() override;
    Routine showWinnerWithTime(Player winner);

    // --- Level ------------------------------------------------------------------------------
    void onLevelAwake() override;
    // `player` names the blue side, as the mode buttons say; the first slapper is red in a
    // two-player match and the computer against it.
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    // Once a side has five the match is over: no restart puts the points back.
    void StartNewGame() override;
    // The whole match back to its start in the same mode: points, hands, turns.
    void ResetBoard() override;
    // The human controllers on a hand, enabled ones first.
    std::vector<Level_09_HandControl*> humanControllersOf(const Handle<SlapHand>& hand) const;

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_09"; }

private:
    void showPoints(bool zoomRed, bool zoomBlue);
    void keepOneControllerPerHand();
    void updateHints();
};

}  // namespace fo::game
