// Dragon feeding: red and blue balls bounce round an enclosed arena at a steady speed. Each
// side has a dragon in a nest at its end and one bite button (its half of the table, or its
// button key); a bite lunges the dragon and swallows every ball within reach of its mouth.
// A ball of the dragon's own colour is worth 2 points, one of the other colour costs 1, so
// a side's points may go below zero. Every swallowed ball is replaced by a new one of its
// colour. A side with 50 points or more wins when the next ball comes in (red first, should
// both be there). Against the computer the blue dragon bites blindly on a beat.
#pragma once

#include <string>

#include "engine/graphics/renderer2d.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/levels/31_happy_dragons/level_31_ai.hpp"
#include "game/levels/31_happy_dragons/level_31_ball_spawner.hpp"
#include "game/levels/31_happy_dragons/level_31_dragon.hpp"
#include "game/match/level.hpp"

namespace fo::game {

class Level_31 : public Level {
public:
    // --- Scene values, set by the builder ---------------------------------------------------
    Handle<Level_31_AI> aiController;
    Handle<TextRenderer> redWinText, blueWinText;  // each with an animator taking "Zoom"
    // The bite buttons, each its side's half of the view; blue's hidden against the computer.
    Handle<GameObject> redBtn, blueBtn;
    Handle<Level_31_BallSpawner> ballSpawner;
    Handle<Level_31_Dragon> redDragon, blueDragon;
    SoundClip splashClip, eatClip, eatClipBlue;
    // Each side's end of the table (nest, dragon, count), put at the edge the camera shows.
    Handle<GameObject> redEnd, blueEnd;

    int redWins = 0;
    int blueWins = 0;

    Level_31() { currentPlayer = Player::Player1; }

    // A swallowed ball's points for a side, shown with a "Zoom"; false once the match is over.
    bool AddPoints(bool red, int points);
    // Red at 50 or more wins, else blue at 50 or more; the spawner asks after every ball.
    void CheckWinCondition() override;

    // --- Level -------------------------------------------------------------------------------
    void onLevelAwake() override;
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    // A restart in play starts again from nil-nil with a fresh burst of balls; once the match
    // is over it does nothing at all.
    void StartNewGame() override;
    void ResetBoard() override;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_31"; }

private:
    void showCount(const Handle<TextRenderer>& label, int value, bool zoom);
    void placeEnds();
    // Once play is open after a restart: the spawner and (against it) the computer start
    // again, unless the match is over.
    void ResumePlay();
};

}  // namespace fo::game
