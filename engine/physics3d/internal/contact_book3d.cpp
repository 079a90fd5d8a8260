#include "engine/physics3d/internal/contact_book3d.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics3d/collider3d.hpp"
#include "engine/physics3d/collision3d.hpp"
#include "engine/physics3d/collision_listener3d.hpp"
#include "engine/physics3d/internal/bullet_access.hpp"
#include "engine/physics3d/rigidbody3d.hpp"

namespace fo {

namespace {

// A manifold point this near (or deeper) is a touch; Bullet keeps points a little apart too.
constexpr float kTouchDistance = 0.01f;

bool byKey(const Touch3D& x, const Touch3D& y) { return x.before(y); }

Vec3 velocityAt(const Rigidbody3D* rb, Vec3 point) {
    if (!rb || !rb->isDynamic()) return {};
    const Vec3 w = rb->spinBeforeStep();
    return rb->velocityBeforeStep() + Vec3::cross(w, point - rb->worldCenterOfMass());
}

// Hands one side of a change to the listeners on the receiver's object, and on its body's
// object when that is another one.
void tell(Collider3D& receiver, Collider3D& other, const Touch3D& t, bool receiverIsA, bool enter) {
    if (receiver.isDestroyed() || !receiver.isInWorld()) return;
    Collision3D c;
    c.collider = &other;
    c.rigidbody = other.attachedRigidbody();
    c.gameObject = &other.gameObject();
    c.ownCollider = &receiver;
    c.ownRigidbody = receiver.attachedRigidbody();
    c.point = t.point;
    c.normal = receiverIsA ? t.normalIntoA : -t.normalIntoA;
    c.relativeVelocity = velocityAt(c.rigidbody, t.point) - velocityAt(c.ownRigidbody, t.point);
    GameObject* objects[2] = {&receiver.gameObject(), nullptr};
    if (c.ownRigidbody && &c.ownRigidbody->gameObject() != objects[0]) objects[1] = &c.ownRigidbody->gameObject();
    for (GameObject* g : objects) {
        if (!g) continue;
        // By index: a callback may add components to the object (they join the end).
        for (size_t i = 0; i < g->componentCount(); ++i) {
            Component* comp = g->component(i);
            auto* l = dynamic_cast<CollisionListener3D*>(comp);
            if (!l || !comp->isActiveAndEnabled()) continue;
            if (enter) l->onCollisionEnter3D(c);
            else l->onCollisionExit3D(c);
            // A callback may have taken the receiver out of the world.
            if (receiver.isDestroyed() || !receiver.isInWorld()) return;
        }
    }
}

}  // namespace

void ContactBook3D::collect(btDispatcher& dispatcher) {
    found_.clear();
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        int deepest = -1;
        for (int p = 0; p < points; ++p)
            if (m->getContactPoint(p).getDistance() <= kTouchDistance &&
                (deepest < 0 || m->getContactPoint(p).getDistance() < m->getContactPoint(deepest).getDistance()))
                deepest = p;
        if (deepest < 0) continue;
        const btManifoldPoint& pt = m->getContactPoint(deepest);
        auto* b0 = static_cast<BackendBody3D*>(m->getBody0()->getUserPointer());
        auto* b1 = static_cast<BackendBody3D*>(m->getBody1()->getUserPointer());
        if (!b0 || !b1) continue;
        Collider3D* c0 = b0->colliderAt(pt.m_index0);
        Collider3D* c1 = b1->colliderAt(pt.m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        Touch3D t;
        const Vec3 point = (phys3::fromBt(pt.getPositionWorldOnA()) + phys3::fromBt(pt.getPositionWorldOnB())) * 0.5f;
        // Bullet's normal lies on body 1 and points at body 0.
        const Vec3 into0 = phys3::fromBt(pt.m_normalWorldOnB);
        if (c0->serial() < c1->serial()) {
            t = {c0->serial(), c1->serial(), c0, c1, point, into0};
        } else {
            t = {c1->serial(), c0->serial(), c1, c0, point, -into0};
        }
        found_.push_back(t);
    }
    std::sort(found_.begin(), found_.end(), byKey);
    // Two pieces of one compound may touch the same collider: one pair.
    found_.erase(std::unique(found_.begin(), found_.end(), [](const Touch3D& x, const Touch3D& y) { return x.sameKey(y); }),
                 found_.end());
    // Both lists are sorted: walk them together.
    size_t i = 0, j = 0;
    while (i < found_.size() || j < touching_.size()) {
        if (j >= touching_.size() || (i < found_.size() && found_[i].before(touching_[j]))) {
            enters_.push_back(found_[i++]);
        } else if (i >= found_.size() || touching_[j].before(found_[i])) {
            exits_.push_back(touching_[j++]);
        } else {
            ++i;
            ++j;
        }
    }
    touching_.swap(found_);
}

void ContactBook3D::deliver() {
    if (enters_.empty() && exits_.empty()) return;
    // Callbacks may start and end contacts of their own (a collider taken out of the world
    // adds exits): those wait for the next delivery.
    delivering_.clear();
    delivering_.swap(exits_);
    const size_t exitCount = delivering_.size();
    delivering_.insert(delivering_.end(), enters_.begin(), enters_.end());
    enters_.clear();
    for (size_t k = 0; k < delivering_.size(); ++k) {
        const Touch3D t = delivering_[k];
        const bool enter = k >= exitCount;
        if (!t.a || !t.b) continue;  // one of them is gone for good
        if (enter && (t.a->isDestroyed() || t.b->isDestroyed() || !t.a->isInWorld() || !t.b->isInWorld())) continue;
        tell(*t.a, *t.b, t, true, enter);
        // The first callback may have forgotten either collider.
        const Touch3D& again = delivering_[k];
        if (!again.a || !again.b) continue;
        if (enter && (!again.a->isInWorld() || again.a->isDestroyed())) continue;
        tell(*again.b, *again.a, again, false, enter);
    }
    delivering_.clear();
}

void ContactBook3D::leave(const Collider3D& c) {
    auto involves = [&c](const Touch3D& t) { return t.a == &c || t.b == &c; };
    for (const Touch3D& t : touching_)
        if (involves(t)) exits_.push_back(t);
    std::erase_if(touching_, involves);
    std::erase_if(enters_, involves);
}

void ContactBook3D::forget(const Collider3D& c) {
    auto involves = [&c](const Touch3D& t) { return t.a == &c || t.b == &c; };
    std::erase_if(touching_, involves);
    std::erase_if(enters_, involves);
    std::erase_if(exits_, involves);
    // Mid-delivery: the entries stay in place (the loop walks them by index), emptied.
    for (Touch3D& t : delivering_)
        if (involves(t)) t.a = t.b = nullptr;
}

void ContactBook3D::clear() {
    touching_.clear();
    found_.clear();
    enters_.clear();
    exits_.clear();
    for (Touch3D& t : delivering_) t.a = t.b = nullptr;
}

}  // namespace fo
