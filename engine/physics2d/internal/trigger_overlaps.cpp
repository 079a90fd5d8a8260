/*
 * For trigger pieces on enabled, non-dynamic bodies, a box query hands candidate fixtures to the
 * Probe, which drops unsuitable pairs, tests the real shapes and marks hits in the tracker. One
 * Probe serves the whole scan: scan() sets its trigger, piece and child before a query, and
 * ReportFixture() reads them. The tracker's collect() clears the marks, so the scan has to run
 * before it in each step.
 */
#include "engine/physics2d/internal/trigger_overlaps.hpp"

#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/internal/box2d_access.hpp"
#include "engine/physics2d/internal/contact_listener2d.hpp"
#include "engine/physics2d/internal/contact_tracker.hpp"
#include "engine/physics2d/layers2d.hpp"

namespace fo {

namespace {

// Called by the broad-phase for each fixture whose box meets the trigger piece's box.
struct Probe : b2QueryCallback {
    Collider2D* trigger = nullptr;
    b2Fixture* piece = nullptr;
    int child = 0;
    const Layers2D* layers = nullptr;
    ContactTracker* tracker = nullptr;

    // Returning true keeps the query going; false would end it and hide the fixtures still to
    // come.
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* other = colliderOf(f);
        b2Body* body = f->GetBody();
        // Pairs with a dynamic body are Box2D's own; pieces of one body never meet.
        if (other == trigger || body == piece->GetBody() || body->GetType() == b2_dynamicBody) return true;
        if (!trigger->attachedRigidbody() && !other->attachedRigidbody()) return true;
        if (!layers->collides(trigger->filterLayer(), other->filterLayer())) return true;
        for (int c = 0; c < f->GetShape()->GetChildCount(); ++c) {
            if (b2TestOverlap(piece->GetShape(), child, f->GetShape(), c, piece->GetBody()->GetTransform(),
                              body->GetTransform())) {
                // Two triggers can each find the other. The tracker orders the two keys, so both
                // marks land on the same pair.
                tracker->markOverlap(*trigger, *other);
                break;
            }
        }
        return true;
    }
};

}  // namespace

void TriggerOverlaps::scan(b2World& world, const std::vector<Collider2D*>& colliders, const Layers2D& layers,
                           ContactTracker& tracker) {
    Probe probe;
    probe.layers = &layers;
    probe.tracker = &tracker;
    for (Collider2D* c : colliders) {
        b2Body* body = phys::box(c->body());
        if (!c->isTrigger() || !body || body->GetType() == b2_dynamicBody || !body->IsEnabled()) continue;
        probe.trigger = c;
        for (b2Fixture* f : phys::boxed(c->fixtures())) {
            probe.piece = f;
            for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                probe.child = child;
                world.QueryAABB(&probe, f->GetAABB(child));
            }
        }
    }
}

}  // namespace fo
