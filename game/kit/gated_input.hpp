// Input that asks the match's input gate for you. While the gate is closed (the countdown,
// a win screen, an advertisement or any blocking panel over the play) a mini-game must
// take no press, drag or stick reading; writing that check in every handler by hand is
// how one gets forgotten. So a piece that takes touches derives from GatedPointer and
// fills in onPress / onDragTo / onRelease, and a piece that reads a stick reads it through
// readStick; the gate is asked before each call.
//
// A press refused by the gate is refused whole: its drags and lift never arrive. A press
// taken while the gate was open always gets its lift, so nothing stays held; a lift that
// comes while the gate is closed (a panel opened mid-drag) or a touch the system cancelled
// arrives with `cancelled` set, and the piece drops the gesture instead of acting on it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/joystick.hpp"

namespace fo::game {

// The match's input gate (UIManager's DetectInput): false while a blocking panel shows, and
// false in a scene without a UIManager.
bool inputGateOpen(Runtime& runtime);

// The stick's reading, or zero while the gate is closed or there is no stick.
Vec2 readStick(const Handle<Joystick>& stick, Runtime& runtime);

class GatedPointer : public Component {
public:
    bool handlesPointerEvents() const final { return true; }
    void onPointerDown(const PointerEventData& e) final;
    void onPointerDrag(const PointerEventData& e) final;
    void onPointerUp(const PointerEventData& e) final;
    void onDisable() override;

    // The fingers whose press this piece took and which have not lifted yet.
    const std::vector<int>& heldPointers() const { return held_; }

protected:
    virtual void onPress(const PointerEventData&) {}
    virtual void onDragTo(const PointerEventData&) {}
    virtual void onRelease(const PointerEventData&) {}
    // A press the gate turned away (for a piece that counts or answers refusals); nothing
    // of that finger follows.
    virtual void onRefusedPress(const PointerEventData&) {}

    bool gateOpen() const { return inputGateOpen(runtime()); }

private:
    bool holds(int pointer) const;
    void forget(int pointer);
    std::vector<int> held_;
};

}  // namespace fo::game
