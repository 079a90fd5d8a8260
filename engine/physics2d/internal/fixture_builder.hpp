// Turns a collider's shape, described in its own local units, into Box2D fixtures on the
// body it belongs to: through the collider's world transform (scale included) into the
// body's frame. Pieces that scaling leaves too small for Box2D are skipped and counted,
// since Box2D would silently replace a degenerate polygon with a 1 m box.
#pragma once

#include <box2d/box2d.h>

#include <span>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics2d/backend_handles2d.hpp"

namespace fo {

class FixtureBuilder {
public:
    FixtureBuilder(b2Body& body, const b2FixtureDef& def, const Affine2& toBody, std::vector<BackendFixture2D*>& out)
        : body_(body), def_(def), toBody_(toBody), out_(out) {}

    void circle(Vec2 centre, float radius);
    // A convex polygon of at most b2_maxPolygonVertices points, either winding.
    void convexPolygon(std::span<const Vec2> points);
    void box(Vec2 centre, Vec2 size);
    // A two-sided segment (Box2D's chains collide on one side only).
    void edge(Vec2 a, Vec2 b);

    int skipped() const { return skipped_; }
    // How much the collider's transform stretches lengths (the larger axis).
    float lengthScale() const;

private:
    void add(const b2Shape& shape);
    b2Body& body_;
    b2FixtureDef def_;
    Affine2 toBody_;
    std::vector<BackendFixture2D*>& out_;
    int skipped_ = 0;
};

}  // namespace fo
