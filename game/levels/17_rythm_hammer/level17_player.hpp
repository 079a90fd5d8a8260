// A side's hand at its end of the table, and the side's board. The hand shows its hammer
// while its side hammers and its placing hand (with a nail between the fingers) while its
// side places. A stroke moves the hand in and turns it, then back; a stroke may start at
// any time, a new one taking over from one still running. A placement reaches out with the
// placing hand, puts a nail on the board at `nailPoss` and moves the board on towards the
// other end; a new placement first finishes the one still under way, so every nail claimed
// goes down. The computer places with the whole hand instead.
//
// The hand takes no input itself: its side's input controller (Level_17_Red or
// Level_17_Blue) and the computer call it, and the controller says what the side may do.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/tween/tweens.hpp"

namespace fo::game {

class Level_17;
class Level_17_Nails;

// Makes a nail under the board given; the hand places it.
using NailTemplate = std::function<Level_17_Nails&(GameObject& board)>;
// Makes the side's board at its starting place, empty.
using BoardTemplate = std::function<GameObject&()>;

class Level17_Player : public Component {
public:
    bool isRed = true;
    Handle<Level_17> _script;
    NailTemplate Nail;
    Handle<GameObject> nailPoss;
    // The side's board: the parent of the nails it places, removed at a phase change by the
    // clock; a new one comes with every match.
    Handle<GameObject> Tweener;
    BoardTemplate makeBoard;
    // The hammer (its head carries the trigger) and the placing hand with its held nail.
    Handle<GameObject> hammerSprite, placingHand, heldNail;
    // Set by red's first placing touch, which starts the computer's hammering.
    bool canAIOnce = false;
    // Nails this hand has placed (red's, blue's).
    int redId = 0, id = 0;
    // Strokes made and nails put down this match, for the dump and the tests.
    int strokes = 0, placed = 0;

    // Shows the hammer or the placing hand, as the side's role is; every frame.
    void CheckPlayer();
    void HittingNailsRed() {
        if (isRed) Stroke();
    }
    void HittingNailsBlue() {
        if (!isRed) Stroke();
    }
    // True when a nail was claimed and is on its way down.
    bool PlacingNailsRed() { return isRed && Place(); }
    bool PlacingNailsBlue() { return !isRed && Place(); }
    void startWoodTweenRed() {
        if (isRed) MoveBoard();
    }
    void startWoodTweenBlue() {
        if (!isRed) MoveBoard();
    }
    // The computer's placement of its claimed nail `nailId`: the whole hand reaches out.
    void PlaceWithWholeHand(int nailId);

    // The board goes, with every nail on it.
    void RemoveBoard();
    // The board stops where it is (its nails have all passed).
    void RestBoard();
    // Back to the start of a match: the hand at rest, a fresh empty board, nothing counted.
    void ResetForMatch();

    void update() override { CheckPlayer(); }
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level17_Player"; }

private:
    void Stroke();
    bool Place();
    void MoveBoard();
    // Puts the nail numbered `nailId`, claimed in phase `claimedIn`, on the board.
    void PutNail(int nailId, int claimedIn);
    void finishPlacing();
    // Moves `mover` out to `outX`, puts the nail down, and back to `backX`.
    void reachOut(GameObject& mover, float outX, float backX, int nailId);
    void showHeldNail(bool shown);

    TweenHandle boardMove_;
    SequenceHandle placing_;
};

}  // namespace fo::game
