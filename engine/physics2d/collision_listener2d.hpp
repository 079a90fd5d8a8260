// What a component implements to hear about 2D contacts: derive from it next to Component
// (class Ball : public Component, public CollisionListener2D) and override what you need.
// The world looks for listeners among the components of a collider's object (and of its
// body's object, for a collider on a child), so components that never listen cost nothing
// per contact, and 3D physics can bring its own interface without widening Component.
// Callbacks arrive after the step, never inside it, so they may change anything. A pair
// whose bodies are all at rest (asleep, or static) is not told that it still touches: a
// settled pile costs nothing a step, and the stays start again as soon as either wakes.
#pragma once

namespace fo {

class Collider2D;
struct Collision2D;

class CollisionListener2D {
public:
    virtual ~CollisionListener2D() = default;

    virtual void onCollisionEnter2D(const Collision2D&) {}
    virtual void onCollisionStay2D(const Collision2D&) {}
    virtual void onCollisionExit2D(const Collision2D&) {}
    // The other collider of a pair in which one side is a trigger.
    virtual void onTriggerEnter2D(Collider2D&) {}
    virtual void onTriggerStay2D(Collider2D&) {}
    virtual void onTriggerExit2D(Collider2D&) {}
};

}  // namespace fo
