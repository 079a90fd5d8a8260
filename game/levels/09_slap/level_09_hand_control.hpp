// What a person's hand does, whatever the controls: the slap cycle (grow, reach over the
// other hand, test under the palm, then back to the ready position after a hit or to rest
// after a miss, which passes the slap), the dodge cycle (pull away and back, and the flinch
// rule), and the advance to the ready position when the slap comes to this side. The
// touch controller and the press-and-drag controllers only decide when to call these.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "game/kit/side_keys.hpp"
#include "game/levels/09_slap/slap_hand.hpp"

namespace fo::game {

class Level_09;

class Level_09_HandControl : public Component {
public:
    bool isRed = true;
    Handle<SlapHand> hand;   // the hand this controller drives (its own object)
    Handle<Level_09> _script;

    // The slap and the dodge of this hand.
    void SlapingAnim();
    void DodgeHand();
    // Advance to the ready position when the controller asks this side to (the slap has
    // come to it); runs every frame.
    void CheckPlayer();
    void orderWhileSlap();
    void resetOrder();

    // True from the start of that action until it ends; the same action cannot start again
    // meanwhile. For red these are `canRedSlap` / `canRedDodge`, for blue the blue ones.
    bool slapInProgress() const { return slapping_; }
    bool dodgeInProgress() const { return dodging_; }

    // Back to the start of a match.
    virtual void ResetForMatch();

    void start() override;
    void inspect(Inspector& out) const override;

protected:
    Level_09* game() const;
    // This side holds the slap.
    bool holdsSlap() const;
    // Input may act on this hand now: the gate is open and nobody has won.
    bool takesInput() const;
    // The slap when this side holds it, else the dodge, each unless already running.
    void Act();

    // The side's button (its key or pad) is one more finger on this hand; a controller reads
    // it every frame from its update.
    SideKeys& sideKeys() {
        keys_.setRed(isRed);
        return keys_;
    }
    // Steps the press-and-drag controllers hook into.
    virtual void onSlapEnded() {}
    virtual void onDodgeOut() {}
    virtual void onDodgeBack() {}
    virtual void onAdvanced() {}

private:
    void slapLanded();
    void endSlap(bool hit);
    // A new action replaced `cut`: what `cut` would have cleaned up at its end is done now.
    void cutShort(HandAction cut);
    bool slapping_ = false;
    bool dodging_ = false;
    SideKeys keys_;
};

}  // namespace fo::game
