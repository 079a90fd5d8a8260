/*
 * Keeps a list of the fingers whose press was accepted and lets it decide what reaches the piece.
 * A press joins the list only while the gate is open, and drags and lifts of fingers not on it are
 * dropped. Disabling the piece empties the list through cancelled releases.
 */
#include "game/kit/gated_input.hpp"

#include <algorithm>

#include "game/match/ui_manager.hpp"

namespace fo::game {

bool inputGateOpen(Runtime& runtime) {
    UIManager* u = UIManager::Instance(runtime);
    return u && u->DetectInput();
}

Vec2 readStick(const Handle<Joystick>& stick, Runtime& runtime) {
    Joystick* j = stick.get();
    if (!j || !inputGateOpen(runtime)) return {0, 0};
    return j->Direction();
}

bool GatedPointer::holds(int pointer) const { return std::find(held_.begin(), held_.end(), pointer) != held_.end(); }

void GatedPointer::forget(int pointer) { held_.erase(std::remove(held_.begin(), held_.end(), pointer), held_.end()); }

void GatedPointer::onPointerDown(const PointerEventData& e) {
    if (holds(e.pointerId)) return;
    if (!gateOpen()) {
        onRefusedPress(e);
        return;
    }
    held_.push_back(e.pointerId);
    onPress(e);
}

void GatedPointer::onPointerDrag(const PointerEventData& e) {
    if (holds(e.pointerId) && gateOpen()) onDragTo(e);
}

void GatedPointer::onPointerUp(const PointerEventData& e) {
    if (!holds(e.pointerId)) return;
    // Forgotten before onRelease runs, so heldPointers() no longer lists this finger inside the
    // handler.
    forget(e.pointerId);
    PointerEventData lift = e;
    if (!gateOpen()) lift.cancelled = true;
    onRelease(lift);
}

void GatedPointer::onDisable() {
    // A hidden piece hears no more lifts: its fingers end here, as cancelled touches.
    std::vector<int> held;
    // Emptied by the swap first, so an onRelease that reads or changes held_ cannot upset this
    // loop.
    held.swap(held_);
    for (int pointer : held) {
        PointerEventData lift;
        lift.pointerId = pointer;
        lift.cancelled = true;
        onRelease(lift);
    }
}

}  // namespace fo::game
