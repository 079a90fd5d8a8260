// The money grab's pieces drawn from flat shapes: the coin and the banknote (each with its
// shadow), the torn note's two halves, the hand and dot of a line in either side's colours,
// a safe with its slot, and a side's key hand. Each draws on the object it is given, in the
// sorting orders below, in that object's own units.
#pragma once

#include "engine/core/game_object.hpp"

namespace fo::game::money {

enum Order {
    kFeltOrder = -100,
    kMatOrder = -98,
    kMarksOrder = -97,
    kCounterOrder = -90,
    kCounterLip = -89,
    kSafeOrder = -80,
    kSafeFace = -79,
    kSafeMarks = -78,
    kSlotOrder = -77,
    kShadowOrder = 10,
    kMoneyOrder = 20,
    kMoneyFace = 21,
    kMoneyMarks = 22,
    kMoneyShine = 23,
    kLineOrder = 40,
    kHandOrder = 41,
    kDotOrder = 43,
    kKeyHandOrder = 45,
    kTotalOrder = 50,
    kTotalText = 51,
};

void drawCoin(GameObject& picture);
void drawCash(GameObject& picture);
// A shadow of the coin or the note, a little below and to the right.
void drawCoinShadow(GameObject& shadow);
void drawCashShadow(GameObject& shadow);
// The note torn in two: objects "Left" and "Right", each with an "Inner" child.
void drawTornCash(GameObject& torn);
// A gloved hand pointing up its object's +y, and the dot a line pulls towards.
void drawHand(GameObject& look, bool red);
void drawDot(GameObject& look, bool red);
// A safe's face (its slot is drawn by drawSlot on the safe's first child).
void drawSafe(GameObject& safe, bool red);
void drawSlot(GameObject& slot);
// The marker of a side's hand on the keys.
void drawKeyHand(GameObject& marker, bool red);

}  // namespace fo::game::money
