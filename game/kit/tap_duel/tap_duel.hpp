// A tap duel: two figures on one line, each side with one big tap button at its own end of
// the table. Every tap drives that side's figure; the faster tapper drives the other over
// its limit line and wins the bout, and the first side to win three bouts wins the match.
// Both sides tap at once; against the computer the blue button is hidden and the
// computer taps for blue at its difficulty's rhythm.
//
// A bout is judged on every tap and on every physics step while it is open, so a figure
// that slides over its line after the last tap still loses; it is decided exactly once.
//
// A game derives its controller from it under its own name; its scene builder supplies
// the figures, the buttons, the clips and the computer.
#pragma once

#include <string>
#include <vector>

#include "game/feedback/sound_clip.hpp"
#include "game/kit/tap_duel/tap_duelist.hpp"
#include "game/kit/tap_duel/tap_rhythm.hpp"
#include "game/match/level.hpp"

namespace fo::game {

class TapDuel : public Level {
public:
    static constexpr int kBoutsToWin = 3;
    static constexpr float kNextBoutDelay = 1.0f;
    static constexpr float kAdDelay = 0.2f;
    static constexpr float kAfterAdDelay = 1.0f;

    // Scene values, set by the builder.
    Handle<TapDuelist> redSumo, blueSumo;
    std::vector<Handle<GameObject>> offBtns;   // the tap buttons; entry 1 is blue's
    std::vector<Handle<GameObject>> sideEnds;  // red's end and blue's: button and bout count
    SoundClip redPlayerClip, bluePlayerClip, whisleClip;
    Handle<TapRhythm> aiController;
    float endInset = 0.85f;  // from the view's edge to the middle of a side's end

    TapDuel() { currentPlayer = Player::Player1; }

    // What the red and blue tap buttons call. Ignored once either figure has won the
    // bout, until the next bout is set up.
    void SumoJump(bool isRed);
    // The next bout: the whistle, an ad chance, then the set-up.
    void ResetBattle();
    void _ResetCustom();
    void CheckWinCondition() override;
    // A restart after the match is decided is ignored.
    void StartNewGame() override;

    bool boutOpen() const { return boutOpen_; }

    // --- Level ----------------------------------------------------------------------------
    void onLevelAwake() override;
    // Buttons shown, scores at 0, both figures readied, and against the computer its
    // button hidden and its first move scheduled. Level has already cancelled what the
    // last round left pending (a bout set-up, the computer's taps).
    void ResetBoard() override;
    void fixedUpdate() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "TapDuel"; }

private:
    void showButtons(bool shown);
    // Both figures back at their marks and the bout open; the computer starts tapping.
    void openBout();
    bool boutOpen_ = false;
};

}  // namespace fo::game
