/*
 * Turns contact notices into callbacks on the components of both colliders. run delivers a step's
 * notices in order and, after each one, drains the exits that its callbacks caused through
 * queueExits. Because callbacks may disable or destroy either side, deliver holds handles and
 * checks them again before every component. An exception from a callback is logged and the
 * remaining components still get their turn.
 */
#include "engine/physics2d/contact_dispatcher.hpp"

#include <exception>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"

namespace fo {

namespace {

using Kind = ContactNotice::Kind;

// The membership test drops notices from an earlier stay: one queued at 4 is not delivered once
// the collider was disabled and enabled again, as it is then at 5.
bool live(const Collider2D* c, uint32_t membership) {
    return c && c->isActiveAndEnabled() && c->isInWorld() && c->membership() == membership;
}

const char* callbackName(Kind k, bool trigger) {
    switch (k) {
        case Kind::Enter: return trigger ? "onTriggerEnter2D" : "onCollisionEnter2D";
        case Kind::Stay: return trigger ? "onTriggerStay2D" : "onCollisionStay2D";
        case Kind::Exit: return trigger ? "onTriggerExit2D" : "onCollisionExit2D";
    }
    return "";
}

// For a ball (a) falling at 3 m/s onto a still floor (b), the data has normal (0, -1) and relative
// velocity (0, 3). The ball gets (0, 1) and (0, 3), the floor (0, -1) and (0, -3).
Collision2D collisionFor(Collider2D& own, Collider2D& other, const ContactData& d, bool ownIsA) {
    Collision2D c;
    c.collider = &other;
    c.rigidbody = other.attachedRigidbody();
    c.gameObject = &other.gameObject();
    c.ownCollider = &own;
    c.ownRigidbody = own.attachedRigidbody();
    // The data's normal runs from a into b; the receiver wants it pointing into itself.
    Vec2 n = ownIsA ? -d.normal : d.normal;
    c.normal = n;
    c.relativeVelocity = ownIsA ? d.relativeVelocity : -d.relativeVelocity;
    c.pointCount = d.pointCount;
    for (int i = 0; i < d.pointCount; ++i)
        c.points[static_cast<size_t>(i)] = {d.points[static_cast<size_t>(i)], n, d.separations[static_cast<size_t>(i)]};
    return c;
}

void call(Component& c, Kind k, bool trigger, const Collision2D& col, Collider2D& other) {
    if (trigger) {
        switch (k) {
            case Kind::Enter: c.onTriggerEnter2D(other); break;
            case Kind::Stay: c.onTriggerStay2D(other); break;
            case Kind::Exit: c.onTriggerExit2D(other); break;
        }
    } else {
        switch (k) {
            case Kind::Enter: c.onCollisionEnter2D(col); break;
            case Kind::Stay: c.onCollisionStay2D(col); break;
            case Kind::Exit: c.onCollisionExit2D(col); break;
        }
    }
}

}  // namespace

void ContactDispatcher::run(const std::vector<ContactNotice>& notices) {
    busy_ = true;
    for (const ContactNotice& n : notices) {
        deliver(n);
        // Exits caused by this notice go out before the next notice is looked at.
        flush();
    }
    busy_ = false;
}

void ContactDispatcher::queueExits(std::vector<ContactNotice>& exits) {
    if (exits.empty()) return;
    pending_.insert(pending_.end(), exits.begin(), exits.end());
    // Called from inside a callback, this only queues; the flush already due further up the stack
    // delivers the exits once the current notice is finished, so deliveries do not nest.
    if (busy_) return;
    busy_ = true;
    flush();
    busy_ = false;
}

void ContactDispatcher::flush() {
    while (!pending_.empty()) {
        std::vector<ContactNotice> batch;
        // Callbacks may append to pending_ while the batch is read, which would invalidate
        // iterators into it. Whatever they add waits for the next round of the loop.
        batch.swap(pending_);
        for (const ContactNotice& n : batch) deliver(n);
    }
}

void ContactDispatcher::deliver(const ContactNotice& n) {
    // Each side is told about the other; a collider that has left is only ever the other.
    for (int side = 0; side < (n.partnerOnly ? 1 : 2); ++side) {
        const Handle<Collider2D>& ownH = side == 0 ? n.a : n.b;
        const Handle<Collider2D>& otherH = side == 0 ? n.b : n.a;
        uint32_t ownM = side == 0 ? n.membershipA : n.membershipB;
        uint32_t otherM = side == 0 ? n.membershipB : n.membershipA;
        auto stillValid = [&] {
            if (!live(ownH.get(), ownM)) return false;
            // In a partnerOnly notice, b has left the world, so its object merely has to exist
            // still; a must be fully live.
            return n.partnerOnly ? otherH.get() != nullptr : live(otherH.get(), otherM);
        };
        // Both sides need the same two colliders, so when one is gone there is nobody left to tell
        // on the second side either.
        if (!stillValid()) return;
        Collider2D& own = *ownH.get();
        Collider2D& other = *otherH.get();
        Collision2D col = n.trigger ? Collision2D{} : collisionFor(own, other, n.data, side == 0);

        // The collider's own object, then the body's object when the collider is on a child.
        Handle<GameObject> targets[2] = {own.gameObject().handle(), {}};
        if (Rigidbody2D* rb = own.attachedRigidbody(); rb && &rb->gameObject() != &own.gameObject())
            targets[1] = rb->gameObject().handle();
        // Fetched while own is known to exist, as a callback may destroy it before the log is
        // needed.
        Log& log = own.log();
        // Recorded before the first callback, which may itself end the contact.
        if (n.kind == Kind::Enter) tracker_.markEntered(n, side);
        for (const Handle<GameObject>& th : targets) {
            for (size_t i = 0;; ++i) {
                GameObject* g = th.get();
                // The count is read anew on each pass because callbacks can add or remove
                // components. An unused second target yields null and ends its loop at once. The
                // raw pointers in col are only handed on while stillValid holds.
                if (!g || i >= g->componentCount() || !stillValid()) break;
                Component* c = g->component(i);
                if (!c->isActiveAndEnabled()) continue;
                try {
                    call(*c, n.kind, n.trigger, col, other);
                } catch (const std::exception& ex) {
                    log.error(std::string(callbackName(n.kind, n.trigger)) + " of " + c->typeName() + " on " +
                              g->path() + " threw: " + ex.what());
                } catch (...) {
                    log.error(std::string(callbackName(n.kind, n.trigger)) + " of " + c->typeName() + " threw");
                }
            }
        }
    }
}

}  // namespace fo
