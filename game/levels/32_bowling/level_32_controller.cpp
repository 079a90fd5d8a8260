/*
 * Passes lane-wide orders on to the lane's ball and pins, skipping empty handles.
 * ResetMyController does nothing until SaveState has run, and a later SaveState replaces the start
 * that resets return to.
 */
#include "game/levels/32_bowling/level_32_controller.hpp"

#include "game/levels/32_bowling/level_32_ball_player.hpp"
#include "game/levels/32_bowling/level_32_pin.hpp"

namespace fo::game {

void Level_32_Controller::SaveState() {
    if (Level_32_BallPlayer* b = myBall.get()) b->SaveState();
    for (const auto& h : myAllPins)
        if (Level_32_Pin* p = h.get()) p->SaveState();
    saved_ = true;
}

void Level_32_Controller::ResetMyController() {
    // Unsaved, the ball and pins hold only default start values, and a reset would move them to
    // those.
    if (!saved_) return;  // nothing moved yet: it stands as built
    if (Level_32_BallPlayer* b = myBall.get()) b->ResetMe();
    for (const auto& h : myAllPins)
        if (Level_32_Pin* p = h.get()) p->ResetMe();
}

void Level_32_Controller::SetPinsKinematic(bool kinematic) {
    for (const auto& h : myAllPins)
        if (Level_32_Pin* p = h.get()) p->SetKinematic(kinematic);
}

// Nothing is stored: the answer follows the pins as they lie at the moment of the call.
int Level_32_Controller::PinsDown() const {
    int down = 0;
    for (const auto& h : myAllPins)
        if (const Level_32_Pin* p = h.get(); p && p->CheckItsDownByHit()) ++down;
    return down;
}

void Level_32_Controller::inspect(Inspector& out) const {
    out.field("isRed", isRed).field("pinsDown", PinsDown());
}

}  // namespace fo::game
