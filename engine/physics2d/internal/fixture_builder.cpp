/*
 * Every shape call takes its points through toBody_ into the body's frame and Box2D's lengths,
 * tests what is left, and hands a usable shape to add(), which makes the fixture and appends its
 * handle to out_. box() goes through convexPolygon() and so obeys its tests. A call ends in one
 * new fixture or in one more counted in skipped_.
 */
#include "engine/physics2d/internal/fixture_builder.hpp"

#include <cmath>

#include "engine/physics2d/internal/box2d_access.hpp"
#include "engine/physics2d/internal/physics_units.hpp"

namespace fo {

namespace {
// Box2D welds polygon points closer than half a linear slop; below that a piece is gone.
constexpr float kWeld = 0.5f * b2_linearSlop;
}  // namespace

// The roots are the lengths of the transformed x and y unit vectors, so rotation does not count.
// With a = 0, b = 2, c = -3, d = 0 they are 2 and 3, and the result is 3.
float FixtureBuilder::lengthScale() const {
    float sx = std::sqrt(toBody_.a * toBody_.a + toBody_.b * toBody_.b);
    float sy = std::sqrt(toBody_.c * toBody_.c + toBody_.d * toBody_.d);
    return std::max(sx, sy);
}

void FixtureBuilder::add(const b2Shape& shape) {
    b2FixtureDef def = def_;
    def.shape = &shape;
    out_.push_back(phys::handle(body_.CreateFixture(&def)));
}

void FixtureBuilder::circle(Vec2 centre, float radius) {
    float r = phys::toB2Length(radius * lengthScale());
    // Negated so that a NaN radius is skipped as well.
    if (!(r > b2_linearSlop)) {
        ++skipped_;
        return;
    }
    b2CircleShape shape;
    shape.m_p = phys::toB2(toBody_.apply(centre));
    shape.m_radius = r;
    add(shape);
}

void FixtureBuilder::convexPolygon(std::span<const Vec2> points) {
    if (points.size() < 3 || points.size() > static_cast<size_t>(b2_maxPolygonVertices)) {
        ++skipped_;
        return;
    }
    b2Vec2 pts[b2_maxPolygonVertices];
    int n = 0;
    for (Vec2 p : points) {
        b2Vec2 q = phys::toB2(toBody_.apply(p));
        bool welded = false;
        for (int i = 0; i < n; ++i)
            if (b2DistanceSquared(q, pts[i]) < kWeld * kWeld) welded = true;
        if (!welded) pts[n++] = q;
    }
    // Cross products of neighbouring corners sum to twice the signed area: 2 for a unit square, -2
    // with the other winding, 0 for points on one line.
    float twiceArea = 0;
    for (int i = 0; i < n; ++i) twiceArea += b2Cross(pts[i], pts[(i + 1) % n]);
    if (n < 3 || std::fabs(twiceArea) * 0.5f < b2_linearSlop * b2_linearSlop) {
        ++skipped_;
        return;
    }
    b2PolygonShape shape;
    shape.Set(pts, n);
    add(shape);
}

void FixtureBuilder::box(Vec2 centre, Vec2 size) {
    Vec2 h = size * 0.5f;
    Vec2 corners[4] = {centre + Vec2{-h.x, -h.y}, centre + Vec2{h.x, -h.y}, centre + Vec2{h.x, h.y},
                       centre + Vec2{-h.x, h.y}};
    convexPolygon(corners);
}

void FixtureBuilder::edge(Vec2 a, Vec2 b) {
    b2Vec2 p = phys::toB2(toBody_.apply(a)), q = phys::toB2(toBody_.apply(b));
    if (b2DistanceSquared(p, q) < b2_linearSlop * b2_linearSlop) {
        ++skipped_;
        return;
    }
    b2EdgeShape shape;
    shape.SetTwoSided(p, q);
    add(shape);
}

}  // namespace fo
