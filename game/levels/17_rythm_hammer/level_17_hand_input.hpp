// The one input controller of each hand: a touch that begins on the side's end of the table
// (the hand's touch area) and the side's button key or pad button (Space or pad 0's A for
// red, Enter or pad 1's A for blue) do the same thing. Each press is one stroke while the
// side hammers and one nail while it places. The input gate is asked first; nothing is
// taken once the win test has run.
//
// Red's first placing press against the computer also starts the computer's hammering.
// Against the computer blue's controller is switched off: the blue end answers no touch and
// no key, so nobody plays for the computer.
#pragma once

#include <string>

#include "game/kit/gated_input.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_17;
class Level17_Player;

class Level_17_HandInput : public GatedPointer {
public:
    Handle<Level_17> _script;
    Handle<Level17_Player> hand;
    // Presses taken (touches and keys), for the dump and the tests.
    int presses = 0;

    // The side's action for one press.
    void HittingNails();
    void PlacingNails();
    void startWoodTween();
    // A held key must be let go and pressed again to count in a new match.
    void ResetForMatch() { keys_.forget(); }

    void update() override;
    void onDisable() override;
    void inspect(Inspector& out) const override;

protected:
    void onPress(const PointerEventData&) override { press(); }
    virtual bool red() const = 0;
    // What a press does now: a stroke for the hammerer, a nail for the placer.
    virtual void Act(Level_17& game) = 0;

private:
    void press();
    SideKeys keys_;
};

// Hammers while red hammers (currentPlayer Player1), otherwise places.
class Level_17_Red : public Level_17_HandInput {
public:
    std::string typeName() const override { return "Level_17_Red"; }

protected:
    bool red() const override { return true; }
    void Act(Level_17& game) override;
};

// Places while red hammers, otherwise hammers; off in a match against the computer.
class Level_17_Blue : public Level_17_HandInput {
public:
    std::string typeName() const override { return "Level_17_Blue"; }

protected:
    bool red() const override { return false; }
    void Act(Level_17& game) override;
};

}  // namespace fo::game
