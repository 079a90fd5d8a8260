/*
 * Turns a finger or the side's button into one move of the hand. Both go through onPress, onDrag
 * and onRelease, and onDrag calls Act only while playerTurn and isDragging are set, clearing both
 * so that one drag cannot act twice. The red and blue hands differ in when a pending advance hides
 * the arrow: red at the press, blue at the release.
 */
#include "game/levels/09_slap/level_09_drag_hand.hpp"

#include "engine/core/runtime.hpp"
#include "game/levels/09_slap/level_09.hpp"

namespace fo::game {

using namespace slap;

void Level_09_DragHand::ResetForMatch() {
    Level_09_HandControl::ResetForMatch();
    playerTurn = readyAtStart();
    isDragging = true;
    pointer_ = -1;
    keyDown_ = false;
}

// Lets go of the finger and the button without calling onRelease; -1 means no finger is followed.
void Level_09_DragHand::onDisable() {
    presses_.forget();
    pointer_ = -1;
    keyDown_ = false;
}

bool Level_09_DragHand::advancePending() const {
    Level_09* g = game();
    return g && (isRed ? g->isRedTurn : g->isBlueTurn);
}

void Level_09_DragHand::onPress() {
    if (SlapHand* h = hand.get()) h->fadeArrow(kArrowDimmed, kArrowFadeSeconds);
}

void Level_09_Red_Hand::onPress() {
    Level_09_DragHand::onPress();
    SlapHand* h = hand.get();
    if (h && advancePending()) h->hideArrow();
}

void Level_09_Blue_Hand::onRelease() {
    SlapHand* h = hand.get();
    if (h && advancePending()) h->hideArrow();
    Level_09_DragHand::onRelease();
}

void Level_09_DragHand::onDrag() {
    if (!takesInput() || !playerTurn || !isDragging) return;
    playerTurn = false;
    isDragging = false;
    Act();
}

void Level_09_DragHand::update() {
    CheckPlayer();
    InputSystem* input = runtime().findSystem<InputSystem>();
    SlapHand* h = hand.get();
    if (!input || !h) return;
    followKey();
    // A new finger on this hand takes it over (the last one down counts).
    presses_.forEachNewPress(*input, true, [&](const PointerState& p) {
        if (!h->covers(input->screenToWorld(p.pressPosition))) return;
        pointer_ = p.id;
        onPress();
    });
    if (pointer_ < 0) return;
    const PointerState* p = input->pointer(pointer_);
    // A pointer the input no longer knows counts as lifted, so the hand is not left held.
    if (!p || p->phase == PointerPhase::Ended) {
        pointer_ = -1;
        onRelease();
        return;
    }
    // A finger resting on the hand does nothing until it moves.
    if (p->phase == PointerPhase::Moved) onDrag();
}

void Level_09_DragHand::followKey() {
    // The button pressed is a finger down on the hand that drags at once; lifted, it lifts.
    SideKeys& keys = sideKeys();
    if (keys.pressed(runtime(), SideControl::Button)) {
        keyDown_ = true;
        onPress();
        onDrag();
        // A button pressed and lifted within one frame falls through to the release below instead
        // of staying down.
        if (keys.held(runtime(), SideControl::Button)) return;
    }
    if (keyDown_ && !keys.held(runtime(), SideControl::Button)) {
        keyDown_ = false;
        onRelease();
    }
}

void Level_09_DragHand::inspect(Inspector& out) const {
    Level_09_HandControl::inspect(out);
    out.field("playerTurn", playerTurn).field("isDragging", isDragging);
}

}  // namespace fo::game
