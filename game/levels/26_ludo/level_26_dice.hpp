// A side's die. Rolling shows the cube in place of the die button, tumbles it through a
// fixed round of orientations by spherical interpolation (8 steps over `rollTime`), lands
// it on the face of the value and, half a second later, hands the value to its side. Each
// side's first roll of a match is a six, so both get a token out at once.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "game/kit/gated_input.hpp"

namespace fo::game {

class Level_26_Player;
class Level_26_DiceCube;

class Level_26_Dice : public Component {
public:
    static constexpr int kTumbleSteps = 8;
    static constexpr float kReportDelay = 0.5f;

    float rollTime = 1;
    // The resting orientation showing 1 ... 6 (Euler angles, degrees).
    std::array<Vec3, 6> rotsValWise{};
    bool isRolling = false;
    std::array<Quat, 6> diceRotations{};
    Handle<Level_26_Player> myPlayer;
    bool isFirstTime = true;
    int lastRan = -1, ran = -1;
    // The die's body: the cube, shown from the roll until the side's move is over.
    Handle<GameObject> body;
    Handle<Level_26_DiceCube> cube;
    int value = 0;  // the last value rolled this match; 0 before the first

    // Bound to the side's die button; the computer calls it too. Ignored while the input
    // gate is closed, while rolling, and when it is not this side's roll.
    void RollDice();
    // A new match: the first roll is a six again, the cube rests and is hidden.
    void ResetDice();
    // The orientation that shows `face` (1..6) to the viewer.
    Quat restingFor(int face) const;

    void awake() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_26_Dice"; }

private:
    Routine Tumble(int rolled);
    void setOrientation(Quat q, float hop);
};

// The die button: a tap rolls the die of its side, unless the side is the computer's.
class Level_26_DiceButton : public GatedPointer {
public:
    Handle<Level_26_Dice> dice;
    bool receivesTaps = true;

    void inspect(Inspector& out) const override { out.field("receivesTaps", receivesTaps); }
    std::string typeName() const override { return "Level_26_DiceButton"; }

protected:
    void onPress(const PointerEventData& e) override;
};

}  // namespace fo::game
