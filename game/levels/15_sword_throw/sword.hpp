// One side's sword. It waits at its side's edge, pointing at that edge, with a trigger
// collider: nothing in flight meets it. A finger that lands on it grabs it (it turns
// upright and turns solid), drags it within its side's half and lets go: it flies the way
// the finger went from the grab to the lift, always at the same speed, and its side's next
// sword comes shortly after. A lift where the finger went down, or a touch the system
// cancelled, drops it instead: it fades and falls away off its own edge.
//
// A red sword passing through blue's target scores for red, a blue one through red's for
// blue, and flies on until it is removed beyond an edge. The red sword hears the clashes:
// when it meets a sword tagged "BlueHand" (blue's, or the computer's) both break, and a
// side whose sword broke before it was thrown gets a new one.
//
// Nothing here asks the input gate: a sword may be grabbed and thrown during the
// countdown. Once the match is decided no sword takes a finger.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/physics2d/collision_listener2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "engine/tween/tween_handle.hpp"

namespace fo::game {

class Level_15;

class Sword : public Component, public CollisionListener2D {
public:
    // The finger id the keys and pads hold a sword with.
    static constexpr int kKeysFinger = -2;

    bool isRed = true;
    Handle<Level_15> _script;
    // World points where the drag began and where it ended.
    Vec2 startPos, endPos;
    Handle<Rigidbody2D> rb;
    Handle<BoxCollider2D> swordCollider;
    // The whole sword's drawing (a dropped sword fades it).
    Handle<GameObject> sprite;

    // A finger (or the keys) holds the sword.
    bool isSwiping = false;
    int touchId = -1;
    // Finger point minus sword position at the grab.
    Vec2 offset;
    // Set while the sword of that side is held and not yet thrown.
    bool isSwordMovedRed = false, isSwordMovedBlue = false;
    // Released (thrown or dropped): the sword takes no finger any more.
    bool isMove = false;

    // --- What a finger does, and the keys through the same calls -----------------------
    // Takes the sword at world point `p`; false when it may not be taken now.
    bool Grab(Vec2 p, int finger);
    // Eases the held sword toward `p` minus the grab's offset, within its side's half.
    void DragTo(Vec2 p);
    // The lift at `p`: thrown along the drag, or dropped when it did not move.
    void Release(Vec2 p);
    // A touch the system cancelled: dropped as a tap is, with no throw.
    void Cancel();
    // Held upright-turned swords show the keys' aim: turned to `degrees` once upright.
    void Tilt(float degrees);

    // The throw (or the drop) of a released sword.
    void MoveSword();
    // Asks for the side's next sword.
    void spawnSwords();
    // The clash's end, after both swords broke: a moment later replaces those that were not
    // yet thrown when they met (as told), then removes both.
    void destroySword(GameObject& other, bool redUnreleased, bool blueUnreleased);

    bool broken() const { return broken_; }
    bool held() const { return isSwiping; }
    bool dropped() const { return dropped_; }
    // Breaks the sword where it is: its drawing turns to the broken sword and it meets
    // nothing more. Held, it is let go.
    void Break();
    // The angle a sword of this side flies at along `d` (not zero).
    static float angleFor(bool red, Vec2 d);

    void awake() override;
    void update() override;
    void onCollisionEnter2D(const Collision2D& c) override;
    void onTriggerEnter2D(Collider2D& other) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Sword"; }

private:
    void readTouches();
    void markHeld(bool held, const char* verb);
    void drop();
    void settle();
    bool decided() const;
    Routine DestroyAfterClash(Handle<GameObject> other, bool redUnreleased, bool blueUnreleased);

    bool broken_ = false;
    bool dropped_ = false;
    // The press that holds the sword, told apart from a new press of the same finger id.
    float pressTime_ = 0;
    Vec2 lastPoint_;
    float stalledFor_ = 0;
    TweenHandle upright_;
};

}  // namespace fo::game
