// Sumo push: two wrestlers face to face in a ring, each side with one big tap button at its
// own end of the table. Every tap shoves that side's wrestler toward the other; the
// faster tapper drives the other out past its limit line and wins the bout, and the first
// side to win three bouts wins the match. Both sides tap at once; against the computer the
// blue button is hidden and Level_11_AI taps for blue at its difficulty's rhythm.
//
// A bout is judged on every tap and on every physics step while it is open, so a wrestler
// that slides out after the last tap still loses; it is decided exactly once.
#pragma once

#include <string>
#include <vector>

#include "game/match/level.hpp"
#include "game/feedback/sound_clip.hpp"
#include "game/levels/11_sumo/level_11_ai.hpp"
#include "game/levels/11_sumo/level_11_sumo.hpp"

namespace fo::game {

class Level_11 : public Level {
public:
    static constexpr int kBoutsToWin = 3;
    static constexpr float kNextBoutDelay = 1.0f;
    static constexpr float kAdDelay = 0.2f;
    static constexpr float kAfterAdDelay = 1.0f;

    // Scene values, set by the builder.
    Handle<Level_11_Sumo> redSumo, blueSumo;
    std::vector<Handle<GameObject>> offBtns;  // the tap buttons; entry 1 is blue's
    std::vector<Handle<GameObject>> sideEnds;  // red's end and blue's: button and bout count
    SoundClip redPlayerClip, bluePlayerClip, whisleClip;
    Handle<Level_11_AI> aiController;
    float endInset = 0.85f;  // from the view's edge to the middle of a side's end

    Level_11() { currentPlayer = Player::Player1; }

    // What the red and blue tap buttons call. Ignored once either wrestler has won the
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
    // Buttons shown, scores at 0, both wrestlers readied, and against the computer its
    // button hidden and its first move scheduled. Level has already cancelled what the
    // last round left pending (a bout set-up, the computer's taps).
    void ResetBoard() override;
    void setAIDifficulty(int index) override;
    int aiDifficulty() const override;
    void fixedUpdate() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_11"; }

private:
    void showButtons(bool shown);
    void hideComputersButton();
    bool boutOpen_ = false;
};

}  // namespace fo::game
