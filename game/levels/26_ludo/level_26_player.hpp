// One side of Ludo: its path of squares (index 0 its entry, the last its goal), its four
// tokens, its die and the prompts shown while it is its turn. It turns a roll into the
// tokens that may move, waits for the choice (a tap, or the computer's), and hands the
// turn on: to itself after a six or a capture, to the other side otherwise.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "game/levels/26_ludo/ludo_rules.hpp"

namespace fo::game {

class Level_26;
class Level_26_Dice;
class Level_26_Token;
class Level_26_WayPoint;

class Level_26_Player : public Component {
public:
    static constexpr int kSixesForfeited = 3;

    bool isRed = true;
    std::vector<Handle<Level_26_WayPoint>> myWayPoints;
    std::vector<Handle<Level_26_Token>> myTokens;
    std::vector<Handle<Level_26_Token>> availableTokensForAI;
    Handle<Level_26_Dice> myDice;
    // Shown when the side's turn begins: onDice (the die button) until it rolls, offDice
    // (its turn badge) until its move is over.
    std::vector<Handle<GameObject>> onDice, offDice;
    bool isAnyOneOpenToMove = false;
    Handle<Level_26> level;
    bool isSix = false;  // rolls again after this move
    bool isControlledByAI = false;
    int steps = -1;
    int NumberOfSixesInRow = 0;
    int availableToMove = 0;
    // Its die may be rolled: set when its turn (or another roll) begins, cleared by the
    // roll, so a second tap or a late computer call cannot roll twice.
    bool awaitingRoll = false;

    // The die shows `step`: offer what it can move, or pass on.
    void GetNumberFromDice(int step);
    void OnSix6();
    // A token was chosen (tapped or picked by the computer).
    void TokenChosen(Level_26_Token& token);
    // Starts moving a token that is out by the roll being played.
    void MoveToken(Level_26_Token& token);
    void NextMove();
    void OffCircles();
    void CheckAllLocked();
    // A new match: tokens home, counters and flags as at the start, prompts hidden.
    void ResetSide();
    void ShowPrompts(bool onDiceToo);

    int pathLength() const { return static_cast<int>(myWayPoints.size()); }
    Level_26_WayPoint* square(int index) const;
    std::vector<ludo::TokenSpot> spots() const;

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_26_Player"; }

private:
    void offer(Level_26_Token& token);
    void adHook();
};

}  // namespace fo::game
