/*
 * Writes Box2D's contact callbacks down as events instead of acting on them, since the world is
 * locked while it steps and must not be changed from inside a callback. Begins carry the contact
 * geometry converted to engine units, while ends carry just the pair and its sensor flag. The same
 * class answers Box2D's question whether two fixtures may collide, from the layers of their
 * colliders.
 */
#include "engine/physics2d/internal/contact_listener2d.hpp"

#include <algorithm>

#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/layers2d.hpp"
#include "engine/physics2d/internal/physics_units.hpp"

namespace fo {

void ContactListener2D::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    ContactEvent e;
    e.kind = ContactEvent::Kind::Begin;
    e.sensor = fa->IsSensor() || fb->IsSensor();
    e.a = Handle<Collider2D>(colliderOf(fa));
    e.b = Handle<Collider2D>(colliderOf(fb));
    // Box2D computes no manifold for sensors, so their events keep the default geometry.
    if (!e.sensor) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        int n = std::min(contact->GetManifold()->pointCount, 2);
        e.pointCount = static_cast<uint8_t>(n);
        e.normal = phys::fromB2(wm.normal);
        for (int i = 0; i < n; ++i) {
            e.points[static_cast<size_t>(i)] = phys::fromB2(wm.points[i]);
            e.separations[static_cast<size_t>(i)] = phys::fromB2Length(wm.separations[i]);
        }
        // Without a contact point, the velocities are compared midway between the two centres of
        // mass. Taking them at a point includes the bodies' spin.
        b2Vec2 at = n > 0 ? wm.points[0] : 0.5f * (fa->GetBody()->GetWorldCenter() + fb->GetBody()->GetWorldCenter());
        e.relativeVelocity = phys::fromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                                          fa->GetBody()->GetLinearVelocityFromWorldPoint(at));
    }
    events_.push_back(e);
}

void ContactListener2D::EndContact(b2Contact* contact) {
    ContactEvent e;
    e.kind = ContactEvent::Kind::End;
    e.sensor = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    e.a = Handle<Collider2D>(colliderOf(contact->GetFixtureA()));
    e.b = Handle<Collider2D>(colliderOf(contact->GetFixtureB()));
    events_.push_back(e);
}

// Box2D asks this when it creates a contact or refilters one, so a layer change alone does not end
// an existing contact.
bool ContactListener2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return layers_.collides(colliderOf(a)->filterLayer(), colliderOf(b)->filterLayer());
}

void ContactListener2D::purge(const Collider2D& collider) {
    Handle<Collider2D> h(&collider);
    // Drops begins and ends alike, whichever side the collider is on, and keeps the order of the
    // rest.
    std::erase_if(events_, [&](const ContactEvent& e) { return e.a == h || e.b == h; });
}

}  // namespace fo
