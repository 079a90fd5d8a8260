// The tournament screen: unlocking the mode once, choosing two players or the computer,
// and then the three games in a row, with the next game's picture and the play button
// between games and the winner mark after the third. All its state is in the store (the
// scene reloads after every game); the screen only shows it.
//
// Once a mode is chosen the screen has no way back to the home screen: the only way out is
// leaving, which after the third game resets the tournament and reloads, and before it asks
// for confirmation first. So no game of the home list can be played as a tournament game
// by accident.
#pragma once

#include <string>

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace fo::game {

class Tournament : public Component {
public:
    Handle<GameObject> bundleObj;         // the lock overlay with the unlock button
    Handle<GameObject> modeSelection;     // the two mode buttons
    Handle<GameObject> tournamentScreen;  // the next game, the play button, the result marks
    int currentMode = 0;                  // the last mode chosen: 1 two players, 0 the computer
    Handle<Image> currentGameDetailsImg;
    Handle<GameObject> playButton;
    Handle<Label> nextGameText;
    // The caption and the play button again, turned on blue's half: the players sit at
    // opposite ends and each must read what comes next and be able to start it.
    Handle<GameObject> playButtonTop;
    Handle<Label> nextGameTextTop;
    // Each mark holds its own copy for the other end, so it shows and hides as one.
    Handle<GameObject> redWin, blueWin;
    Handle<GameObject> backButton;  // back to the home screen, while no mode is chosen

    // The level number of the next tournament game. On a fresh tournament ("curTorVal"
    // 100), or over a stored start with fewer than three playable games after it, the
    // start is drawn here, stored and logged. -1 when there is no next game: the
    // tournament is over, or fewer than three games can be played.
    int GetCurrentVAl();
    // The unlock button: a rewarded ad, paying out through Reward(). Nothing once unlocked.
    void GetTournamentBundle();
    void Reward();
    // The mode buttons (1 two players, 0 the computer); they are hidden from then on. A start
    // already stored that fits is kept: that is how a tournament is given a start of choice.
    void SelectMode(int isPlayervsPlayer);
    // Opens the next game (locked games too: the tournament plays whatever it drew).
    void PlayGame();
    // The leave button: the confirmation before the third game is over, else the reset
    // and a fresh scene.
    void Exit();
    // Back to the home screen; only offered before a mode is chosen.
    void Back();

    void onEnable() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Tournament"; }

private:
    // Both ends' captions together: the same text, shown or hidden as one.
    void showCaption(const std::string& text, bool visible);
    void showNextGame();
    void showResult();
};

// The exit confirmation's "stay". A player who pressed the exit button during a game plays
// on; but a game that left through the exit routine on its own (a draw that ends that
// way) has a frozen board behind the confirmation, so the scene is reloaded instead and
// the tournament screen offers the same game again.
void stayInTournament(Runtime& rt);

}  // namespace fo::game
