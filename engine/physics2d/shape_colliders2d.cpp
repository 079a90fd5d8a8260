/*
 * Holds the sizes and points of the collider shapes and turns them into the circles, boxes, edges
 * and convex pieces Box2D accepts. Each setter checks its arguments before storing anything, so
 * one that throws leaves the old shape in place, and calls shapeChanged once the new values are
 * stored. Each buildShape reads those values, adds the collider's offset and hands the pieces to a
 * FixtureBuilder.
 */
#include "engine/physics2d/shape_colliders2d.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/physics2d/internal/fixture_builder.hpp"
#include "engine/physics2d/polygon_pieces.hpp"

namespace fo {

namespace {

std::string str(float v) { return std::to_string(v); }

void requirePositive(const char* what, float v) {
    // Written as !(v > 0) so that NaN is refused along with zero and negative sizes.
    if (!(v > 0) || !std::isfinite(v)) throw std::invalid_argument(std::string(what) + " must be positive, got " + str(v));
}

}  // namespace

void CircleCollider2D::setRadius(float radius) {
    requirePositive("CircleCollider2D radius", radius);
    radius_ = radius;
    shapeChanged();
}

void CircleCollider2D::buildShape(FixtureBuilder& b) const { b.circle(offset(), radius_); }

void CircleCollider2D::inspect(Inspector& out) const {
    Collider2D::inspect(out);
    out.field("radius", radius_);
}

void BoxCollider2D::setSize(Vec2 size) {
    requirePositive("BoxCollider2D width", size.x);
    requirePositive("BoxCollider2D height", size.y);
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::buildShape(FixtureBuilder& b) const { b.box(offset(), size_); }

void BoxCollider2D::inspect(Inspector& out) const {
    Collider2D::inspect(out);
    out.field("size", size_);
}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    std::string problem = phys::polygonProblem(points);
    if (!problem.empty()) throw std::invalid_argument("PolygonCollider2D points: the outline " + problem);
    points_ = std::move(points);
    shapeChanged();
}

// A convex outline within Box2D's point limit stays one piece; anything else becomes triangles,
// including a convex outline with too many points. The offset is added to a copy, so points_ stays
// as the game gave it.
void PolygonCollider2D::buildShape(FixtureBuilder& b) const {
    std::vector<Vec2> pts = points_;
    for (Vec2& p : pts) p += offset();
    if (phys::isConvex(pts) && pts.size() <= static_cast<size_t>(b2_maxPolygonVertices)) {
        b.convexPolygon(pts);
        return;
    }
    for (const auto& tri : phys::triangulate(pts)) b.convexPolygon(tri);
}

void PolygonCollider2D::inspect(Inspector& out) const {
    Collider2D::inspect(out);
    out.field("points", points_);
}

void EdgeCollider2D::setPoints(std::vector<Vec2> points, bool loop) {
    size_t need = loop ? 3 : 2;
    if (points.size() < need)
        throw std::invalid_argument("EdgeCollider2D points: " + std::string(loop ? "a loop" : "a line") + " needs at least " +
                                    std::to_string(need) + " points, got " + std::to_string(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y))
            throw std::invalid_argument("EdgeCollider2D points: point " + std::to_string(i) + " is not finite");
        // Two equal neighbours would make an edge of no length. Only neighbours in the list are
        // compared, so a loop may repeat its first point at the end.
        if (i > 0 && points[i] == points[i - 1])
            throw std::invalid_argument("EdgeCollider2D points: point " + std::to_string(i) + " repeats the one before");
    }
    points_ = std::move(points);
    loop_ = loop;
    shapeChanged();
}

void EdgeCollider2D::buildShape(FixtureBuilder& b) const {
    // Written as i + 1 < size because size - 1 would wrap around on an empty list.
    for (size_t i = 0; i + 1 < points_.size(); ++i) b.edge(points_[i] + offset(), points_[i + 1] + offset());
    // Closes the loop unless the points already do: A, B, C gets an added edge from C to A, while
    // A, B, C, A does not. setPoints guarantees a loop has points for front and back.
    if (loop_ && points_.front() != points_.back()) b.edge(points_.back() + offset(), points_.front() + offset());
}

void EdgeCollider2D::inspect(Inspector& out) const {
    Collider2D::inspect(out);
    out.field("points", points_).field("loop", loop_);
}

void CapsuleCollider2D::setSize(Vec2 size, Direction direction) {
    requirePositive("CapsuleCollider2D width", size.x);
    requirePositive("CapsuleCollider2D height", size.y);
    size_ = size;
    direction_ = direction;
    shapeChanged();
}

// Two circles joined by a box. A vertical size of (1, 3) gives r = 0.5 and straight = 2: circles
// at 1 above and below the offset and a 1 by 2 box, 3 high in all.
void CapsuleCollider2D::buildShape(FixtureBuilder& b) const {
    bool vertical = direction_ == Direction::Vertical;
    float across = vertical ? size_.x : size_.y, along = vertical ? size_.y : size_.x;
    float r = across * 0.5f;
    float straight = along - across;  // length of the box between the two round ends
    // No longer than it is wide, so there is no room for a box and one circle of the across width
    // stands for the whole shape.
    if (straight <= 0) {
        b.circle(offset(), r);
        return;
    }
    Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
    b.circle(offset() + axis * (straight * 0.5f), r);
    b.circle(offset() - axis * (straight * 0.5f), r);
    b.box(offset(), vertical ? Vec2{across, straight} : Vec2{straight, across});
}

void CapsuleCollider2D::inspect(Inspector& out) const {
    Collider2D::inspect(out);
    out.field("size", size_).field("direction", direction_);
}

}  // namespace fo
