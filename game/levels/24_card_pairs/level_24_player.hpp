// One card of either grid, and its only tap handler: a touch that begins on the card's
// collider asks the controller to turn it up. The card's back shows while it is down and
// its face while it is up; its collider is off while it is up, so an up card takes no
// touch. Each card listens for its own touches, so both sides play at once.
#pragma once

#include <string>

#include "engine/physics2d/shape_colliders2d.hpp"
#include "game/kit/gated_input.hpp"

namespace fo::game {

class Level24;

class Level24_Player : public GatedPointer {
public:
    // Two cards of a side form a pair when their id for that side is equal.
    int cardIDRed = 0, cardIDBlue = 0;
    bool isRed = true;
    Vec2 startPos, endPos;  // world points where the touch began and ended
    int touchId = -1;       // the finger that turned it up, while it is down
    Handle<Level24> _script;
    // Held while the finger that turned the card up is still on the screen.
    bool canTapRed = false, canTapBlue = false;
    Handle<GameObject> face, back;
    Handle<BoxCollider2D> box;

    int pairId() const { return isRed ? cardIDRed : cardIDBlue; }
    bool fingerHeld() const { return isRed ? canTapRed : canTapBlue; }
    bool isUp() const;
    void TurnUp();
    // Face down with its collider on again.
    void TurnDown();
    // Shows the face or the back without touching the collider: the preview.
    void ShowFace(bool up);
    // The finger flag down, whatever happened to the finger.
    void ReleaseFinger();

    void start() override;
    // A finger the system took away without a lift leaves no flag behind.
    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level24_Player"; }

protected:
    void onPress(const PointerEventData& e) override;
    void onRelease(const PointerEventData& e) override;
};

}  // namespace fo::game
