// The press-and-drag controllers of the hands, the other control scheme a scene may give a
// hand: the finger goes down on the hand, and the hand acts when that finger drags (a slap
// when this side holds the slap, else a dodge). A hand acts once per press, and only while
// `playerTurn` says it is ready again: after its advance, after its slap has ended, and
// after its dodge (red: once pulled away; blue: once back). Presses are tested against the
// hand's own collider, as with the touch controller.
#pragma once

#include "game/kit/press_watcher.hpp"
#include "game/levels/09_slap/level_09_hand_control.hpp"

namespace fo::game {

class Level_09_DragHand : public Level_09_HandControl {
public:
    bool playerTurn = false;
    // False from a drag that acted until the finger lifts: one action per press.
    bool isDragging = true;

    void ResetForMatch() override;
    void update() override;
    void onDisable() override;
    void inspect(Inspector& out) const override;

protected:
    virtual bool readyAtStart() const = 0;
    virtual void onPress();
    virtual void onRelease() { isDragging = true; }
    void onDrag();
    void onSlapEnded() override { playerTurn = true; }
    void onAdvanced() override { playerTurn = true; }
    // This side's advance request is still waiting.
    bool advancePending() const;

private:
    void followKey();
    PressWatcher presses_;
    int pointer_ = -1;  // the finger that went down on this hand, -1 when none
    bool keyDown_ = false;  // the side's button is down on this hand
};

class Level_09_Red_Hand : public Level_09_DragHand {
public:
    Level_09_Red_Hand() { isRed = true; }
    std::string typeName() const override { return "Level_09_Red_Hand"; }

protected:
    bool readyAtStart() const override { return false; }
    void onPress() override;
    void onDodgeOut() override { playerTurn = true; }
};

class Level_09_Blue_Hand : public Level_09_DragHand {
public:
    Level_09_Blue_Hand() {
        isRed = false;
        playerTurn = true;
    }
    std::string typeName() const override { return "Level_09_Blue_Hand"; }

protected:
    bool readyAtStart() const override { return true; }
    void onRelease() override;
    void onDodgeBack() override { playerTurn = true; }
};

}  // namespace fo::game
