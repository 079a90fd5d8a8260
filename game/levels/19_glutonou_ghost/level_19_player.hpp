// A person's controller of one hand: a touch that begins on the hand's touch area sends it
// to the table, and so does the side's button (its key or pad). Each hand takes its own
// touches, so both players tap at once. Against the computer the blue hand's controller is
// switched off; a busy hand's touch area is off, so touches on it find nothing.
#pragma once

#include <string>

#include "game/kit/gated_input.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level19;
class FoodHand;

class Level_19_Player : public GatedPointer {
public:
    bool isRed = true;
    Handle<FoodHand> hand;
    Handle<Level19> _script;
    // Reaches this controller sent (taken presses, touch or key).
    int reaches = 0;

    void PickFoodItemRed() { if (isRed) reach(); }
    void PickFoodItemBlue() { if (!isRed) reach(); }

    // A key held into a new match does nothing until pressed again.
    void ResetForMatch() { keys_.forget(); }

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_19_Player"; }

protected:
    void onPress(const PointerEventData& e) override;

private:
    void reach();
    SideKeys keys_;
};

}  // namespace fo::game
