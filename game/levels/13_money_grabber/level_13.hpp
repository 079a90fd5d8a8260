// Money grab: coins and banknotes appear one by one in the middle of the table. A player puts
// a finger on a piece and drags: an elastic line from the grab point to the finger pulls the
// money along, the harder the longer the line. Money that enters a safe (red's at the bottom
// edge, blue's at the top) is banked for that safe's side, whoever pulled it. Both players may
// pull the same piece; a banknote pulled by more than one line that hardly moves for a moment
// tears and is lost (coins never tear). The first side to bank 30 wins at once. Against the
// computer, blue grabs every new piece and pulls it towards its safe.
#pragma once

#include <string>

#include "engine/graphics/renderer2d.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/levels/13_money_grabber/level_13_ai.hpp"
#include "game/levels/13_money_grabber/level_13_drag_controller.hpp"
#include "game/levels/13_money_grabber/level_13_key_hand.hpp"
#include "game/levels/13_money_grabber/money_rules.hpp"
#include "game/match/level.hpp"

namespace fo::game {

class Level_13 : public Level {
public:
    // --- Scene values, set by the builder -------------------------------------------------
    Handle<Level_13_AI> aiController;
    Handle<Level_13_DragController> _dragController;
    float distanceMultiplier = money::kDistanceMultiplier;
    // The safes, tagged "Red" and "Blue"; each one's first child is the slot banked money
    // flies to. Each stands in its end of the table, which moves with it.
    Handle<GameObject> redSafe, blueSafe;
    float bannerSize = money::kBannerSize;
    Handle<TextRenderer> redWinText, blueWinText;  // each with an animator taking "Zoom"
    int winCount = money::kWinCount;
    SoundClip moneyCollect, tearMoney;
    Handle<Level_13_KeyHand> redKeys, blueKeys;

    int redCount = 0;
    int blueCount = 0;

    Level_13() { currentPlayer = Player::Player1; }

    // Banks `value` for a side and runs the win test; nothing once the match is over.
    void UpdateScore(bool isRed, int value);
    // Before the countdown: the overlay hidden, the totals at 0, the safes at their edges.
    void InitLevel();
    // After it: the overlay shown and the money on its way.
    void InitializeLevel();
    // Red at the winning total first, then blue; the winner's screen at once.
    void CheckWinCondition() override;

    bool playing() const { return currentState != GameState::GameOver && !matchDecided(); }
    // The safe's slot, where banked money goes and where the computer pulls.
    Vec2 slot(bool red) const;

    // --- Level ----------------------------------------------------------------------------
    void onLevelAwake() override;
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    // A restart in play empties the table and starts the money again, with no countdown.
    void StartNewGame() override;
    void ResetBoard() override;
    // The mode panel shows also while a tournament runs.
    bool startsTournamentAtOnce() const override { return false; }

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_13"; }

private:
    void showCount(bool red, bool zoom);
    void placeSafes();
    void showOverlay(bool on);
    void settleSafes();
};

}  // namespace fo::game
