// Candy shape cutting: each side has a thin sugar candy with a shape pressed into it and a
// needle. Dragging the needle's tip along the pressed outline cracks its pieces off; the tip
// touching the inside breaks the candy, which slides away and is replaced by a fresh one.
// The first side to crack off its whole outline wins. The shape is chosen from a row of
// shape buttons between the candies, any time (both candies start again); shapes beyond the
// first are unlocked through rewarded ads. Against the computer, blue's needle follows the
// outline at a pace set by the difficulty.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/graphics/renderer2d.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/levels/34_dalgona/level_34_ai.hpp"
#include "game/levels/34_dalgona/level_34_button.hpp"
#include "game/levels/34_dalgona/level_34_dalgona_data.hpp"
#include "game/levels/34_dalgona/level_34_pin.hpp"
#include "game/levels/34_dalgona/level_34_player.hpp"
#include "game/match/level.hpp"

namespace fo::game {

class Level_34 : public Level {
public:
    // The winner screen comes this long after the last piece.
    static constexpr float kWinnerDelay = 1.0f;

    // --- Scene values, set by the builder ---------------------------------------------------
    Handle<Level_34_AI> aiController;
    std::vector<Level_34_DalgonaData> allLevels;  // the shapes, by shape number
    std::vector<SoundClip> cookiesClips;          // crack sounds, played in turn
    SoundClip failClip;                           // a candy broken
    Handle<Level_34_Player> redPlayer, bluePlayer;
    std::vector<Handle<Level_34_Button>> allButtons;
    std::vector<Handle<Level_34_BundleRew>> allBundles;
    // Each side's count of pieces cracked off, over its own candy.
    Handle<TextRenderer> redWinText, blueWinText;

    // The pieces each side has cracked off its present candy, as its count shows them.
    int redWins = 0;
    int blueWins = 0;
    int c = 0;  // crack sounds played
    // Which needle each finger holds; this scene's own, emptied when the game opens.
    std::map<int, Handle<Level_34_Pin>> activeTouches;

    // The next crack sound (the first is entry 1); none when there are none.
    SoundClip GetCookieClip();
    // Every shape and bundle button shows its state again.
    void UpdateButtonStatus();
    using Level::CheckWinCondition;
    // For a winner other than None: the match is over, the winner screen a second later.
    void CheckWinCondition(Player winner);
    void SHowWinnerWithTime(Player winner);
    // A shape button chose another shape: both candies start again with it (once the
    // match is over, the choice waits for the next match).
    void ShapeSelected();
    // The selected shape's number, from the stored choice (any stored value reads as one of
    // the shapes); 0 without shapes.
    int selectedShape() const;
    // A side's count of cracked pieces changed.
    void ShowCount(bool red, int cracked, int total, bool zoom);

    // A mode has been chosen: the needles may be taken up.
    bool matchStarted() const { return matchStarted_; }

    // --- Level -------------------------------------------------------------------------------
    void onLevelAwake() override;
    void StartNewGameUsingChoice(Player player, GameState turn) override;
    // A restart in play brings fresh candies to both sides at once; a decided match stays
    // decided.
    void StartNewGame() override;
    void ResetBoard() override;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_34"; }

private:
    bool matchStarted_ = false;
};

}  // namespace fo::game
