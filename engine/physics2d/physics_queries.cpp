// The world's ray casts and overlap tests. Box2D's broad-phase finds candidates; each
// fixture is then tested exactly (TestPoint, b2TestOverlap), never by its box alone.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/internal/box2d_access.hpp"
#include "engine/physics2d/internal/physics_units.hpp"
#include "engine/physics2d/physics_world2d.hpp"

namespace fo {

// Answers ray, point, circle and box questions against the Box2D world. Each public query checks
// its arguments, calls syncTransforms so that positions the game has just written count, then
// collects candidates through pointQuery or shapeQuery, which neither check nor sync for
// themselves. The tree walk reports fixtures while results are colliders, so each path drops
// repeats of a collider made of several fixtures. Ray casts add a point query at the origin, and
// sort what the ray meets by distance.
GameObject* RaycastHit2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

namespace {

// Shared by each query, so they agree on what can be found. A fixture without a collider is
// refused, and so is an object whose layer lies outside 0..31, because its bit is 0 and matches no
// mask.
bool admits(const Collider2D* c, QueryFilter2D f) {
    return c && c->isActiveAndEnabled() && (f.includeTriggers || !c->isTrigger()) &&
           (f.layerMask & Layers2D::bit(c->gameObject().layer)) != 0;
}

void requireFinite(const char* query, const char* what, Vec2 v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y))
        throw std::invalid_argument(std::string("PhysicsWorld2D::") + query + ": " + what + " must be finite");
}

void requireNonNegative(const char* query, const char* what, float v) {
    // Written as a negated comparison so that NaN fails too; infinity passes, which lets a ray ask
    // for unlimited reach.
    if (!(v >= 0))
        throw std::invalid_argument(std::string("PhysicsWorld2D::") + query + ": " + what +
                                    " must be zero or more, got " + std::to_string(v));
}

// Lets a lambda serve as Box2D's callback. It holds only a reference, so the callable must outlive
// the query; returning false from it ends the tree walk.
template <class F>
struct QueryAdapter final : b2QueryCallback {
    F& f;
    explicit QueryAdapter(F& fn) : f(fn) {}
    bool ReportFixture(b2Fixture* fixture) override { return f(fixture); }
};

template <class F>
void queryBox(const b2World& world, const b2AABB& box, F&& f) {
    QueryAdapter<F> adapter(f);
    world.QueryAABB(&adapter, box);
}

// Every piece along the ray, in whatever order the tree walk finds them.
struct RayCollector final : b2RayCastCallback {
    QueryFilter2D filter;
    // Length of the ray in game units, which turns Box2D's fraction into a distance: with a reach
    // of 50, a fraction of 0.25 is 12.5 away.
    float reach = 0;
    std::vector<RaycastHit2D> hits;

    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = colliderOf(f);
        if (!admits(c, filter)) return -1;  // look through it
        hits.push_back({c, c->attachedRigidbody(), phys::fromB2(point), phys::fromB2(normal), fraction * reach, fraction});
        // 1 keeps the ray at full length. Returning the fraction instead would clip it there and
        // lose the colliders behind.
        return 1;
    }
};

}  // namespace

// Appends the colliders that contain the point. The tree takes only boxes, so a tiny one around
// the point finds candidates and TestPoint decides. With firstOnly the walk stops at the first
// match in tree order, which is not a ranking by depth or distance.
void PhysicsWorld2D::pointQuery(Vec2 point, QueryFilter2D filter, std::vector<Collider2D*>& out, bool firstOnly) {
    b2Vec2 p = phys::toB2(point);
    b2AABB box{p - b2Vec2(b2_epsilon, b2_epsilon), p + b2Vec2(b2_epsilon, b2_epsilon)};
    queryBox(*backend_->world, box, [&](b2Fixture* f) {
        Collider2D* c = colliderOf(f);
        if (!admits(c, filter) || !f->TestPoint(p)) return true;
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
        return !firstOnly;
    });
}

// Appends the colliders whose real shape overlaps the probe placed at xf. The probe's bounding box
// picks candidates, then b2TestOverlap compares shapes child by child, since a chain has one child
// for each segment. The probe itself is always tested as child 0, so it must be a single-child
// shape such as a circle or polygon.
template <class Shape, class Pose>
void PhysicsWorld2D::shapeQuery(const Shape& shape, const Pose& xf, QueryFilter2D filter,
                                std::vector<Collider2D*>& out, bool firstOnly) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    queryBox(*backend_->world, box, [&](b2Fixture* f) {
        Collider2D* c = colliderOf(f);
        // Already found colliders are skipped before the costlier overlap test.
        if (!admits(c, filter) || std::find(out.begin(), out.end(), c) != out.end()) return true;
        const b2Shape* other = f->GetShape();
        for (int child = 0; child < other->GetChildCount(); ++child) {
            if (b2TestOverlap(&shape, 0, other, child, xf, f->GetBody()->GetTransform())) {
                out.push_back(c);
                return !firstOnly;
            }
        }
        return true;
    });
}

RaycastHit2D PhysicsWorld2D::raycast(Vec2 origin, Vec2 direction, float maxDistance, QueryFilter2D filter) {
    // The full list is needed even for one hit, because the walk meets colliders in no useful
    // order.
    auto all = raycastAll(origin, direction, maxDistance, filter);
    return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<RaycastHit2D> PhysicsWorld2D::raycastAll(Vec2 origin, Vec2 direction, float maxDistance,
                                                     QueryFilter2D filter) {
    requireFinite("raycast", "origin", origin);
    requireFinite("raycast", "direction", direction);
    requireNonNegative("raycast", "maxDistance", maxDistance);
    syncTransforms();
    Vec2 dir = direction.normalized();
    // Caps an infinite or huge distance, so the end point stays finite. Fractions are then
    // relative to the capped reach: asking for 20000 gives 10000, and a hit at 5000 has fraction
    // 0.5.
    float reach = std::min(maxDistance, kUnlimitedRayDistance);

    // Box2D does not report a ray that starts inside a shape; we do, at distance 0.
    std::vector<Collider2D*> inside;
    pointQuery(origin, filter, inside, false);
    std::vector<RaycastHit2D> hits;
    for (Collider2D* c : inside) hits.push_back({c, c->attachedRigidbody(), origin, -dir, 0, 0});
    // Box2D needs a ray with some length, so without a direction or reach only the colliders
    // around the origin are reported.
    if (dir == Vec2{} || reach <= 0) return hits;

    RayCollector ray;
    ray.filter = filter;
    ray.reach = reach;
    backend_->world->RayCast(&ray, phys::toB2(origin), phys::toB2(origin + dir * reach));
    // Must come before the merge below, which keeps the first hit it sees of each collider. Those
    // containing the origin are already in hits at distance 0, so they stay in front and their
    // later surface hits are dropped.
    std::sort(ray.hits.begin(), ray.hits.end(),
              [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    // A collider of several pieces (a capsule, an edge line) is hit once, where it is nearest.
    for (const RaycastHit2D& h : ray.hits) {
        bool seen = std::any_of(hits.begin(), hits.end(), [&](const RaycastHit2D& o) { return o.collider == h.collider; });
        if (!seen) hits.push_back(h);
    }
    return hits;
}

Collider2D* PhysicsWorld2D::overlapPoint(Vec2 point, QueryFilter2D filter) {
    requireFinite("overlapPoint", "point", point);
    syncTransforms();
    std::vector<Collider2D*> out;
    // Any one match will do, so the walk stops early; which of several overlapping colliders comes
    // back is unspecified.
    pointQuery(point, filter, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<Collider2D*> PhysicsWorld2D::overlapPointAll(Vec2 point, QueryFilter2D filter) {
    requireFinite("overlapPointAll", "point", point);
    syncTransforms();
    std::vector<Collider2D*> out;
    pointQuery(point, filter, out, false);
    return out;
}

namespace {

// Builds the probe around its own origin and puts the centre in xf, so shape and transform must be
// passed on together. A radius of zero is accepted.
b2CircleShape circleShape(const char* query, Vec2 centre, float radius, b2Transform& xf) {
    requireFinite(query, "centre", centre);
    requireNonNegative(query, "radius", radius);
    b2CircleShape s;
    s.m_radius = phys::toB2Length(radius);
    xf.Set(phys::toB2(centre), 0);
    return s;
}

b2PolygonShape boxShape(const char* query, Vec2 centre, Vec2 size, float angle, b2Transform& xf) {
    requireFinite(query, "centre", centre);
    // Unlike a circle's radius, a side of zero is refused, as are NaN and infinity.
    if (!(size.x > 0) || !(size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y))
        throw std::invalid_argument(std::string("PhysicsWorld2D::") + query + ": size must be positive, got " +
                                    std::to_string(size.x) + " x " + std::to_string(size.y));
    if (!std::isfinite(angle)) throw std::invalid_argument(std::string("PhysicsWorld2D::") + query + ": angle must be finite");
    b2PolygonShape s;
    // SetAsBox takes half extents: a 4 x 2 box passes 2 and 1, before unit conversion.
    s.SetAsBox(phys::toB2Length(size.x * 0.5f), phys::toB2Length(size.y * 0.5f));
    xf.Set(phys::toB2(centre), phys::toB2Angle(angle));
    return s;
}

}  // namespace

Collider2D* PhysicsWorld2D::overlapCircle(Vec2 centre, float radius, QueryFilter2D filter) {
    b2Transform xf;
    // Checked before syncing, so a bad argument throws without touching any body.
    b2CircleShape s = circleShape("overlapCircle", centre, radius, xf);
    syncTransforms();
    std::vector<Collider2D*> out;
    shapeQuery(s, xf, filter, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<Collider2D*> PhysicsWorld2D::overlapCircleAll(Vec2 centre, float radius, QueryFilter2D filter) {
    b2Transform xf;
    b2CircleShape s = circleShape("overlapCircleAll", centre, radius, xf);
    syncTransforms();
    std::vector<Collider2D*> out;
    shapeQuery(s, xf, filter, out, false);
    return out;
}

std::vector<OverlapHit2D> PhysicsWorld2D::overlapCircleHits(Vec2 centre, float radius, QueryFilter2D filter) {
    b2Transform xf;
    b2CircleShape s = circleShape("overlapCircleHits", centre, radius, xf);
    syncTransforms();
    std::vector<Collider2D*> found;
    shapeQuery(s, xf, filter, found, false);
    std::vector<OverlapHit2D> hits;
    hits.reserve(found.size());
    // Copies the tag and flags now, so later changes to the object do not alter the result.
    // Disabled colliders were already filtered out by admits.
    for (Collider2D* c : found)
        hits.push_back({c, c->shapeKind(), c->gameObject().tag, c->isActiveAndEnabled(), c->isTrigger()});
    return hits;
}

Collider2D* PhysicsWorld2D::overlapBox(Vec2 centre, Vec2 size, float angle, QueryFilter2D filter) {
    b2Transform xf;
    b2PolygonShape s = boxShape("overlapBox", centre, size, angle, xf);
    syncTransforms();
    std::vector<Collider2D*> out;
    // The angle is already in xf, so the overlap test sees the turned box and not its larger
    // upright bounds.
    shapeQuery(s, xf, filter, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<Collider2D*> PhysicsWorld2D::overlapBoxAll(Vec2 centre, Vec2 size, float angle, QueryFilter2D filter) {
    b2Transform xf;
    b2PolygonShape s = boxShape("overlapBoxAll", centre, size, angle, xf);
    syncTransforms();
    std::vector<Collider2D*> out;
    shapeQuery(s, xf, filter, out, false);
    return out;
}

}  // namespace fo
