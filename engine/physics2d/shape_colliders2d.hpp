// The collider shapes. Each validates its sizes in its setters (a bad size throws
// std::invalid_argument naming the collider and the field) and rebuilds when in the world.
#pragma once

#include <vector>

#include "engine/physics2d/collider2d.hpp"

namespace fo {

class CircleCollider2D : public Collider2D {
public:
    ColliderShape2D shapeKind() const override { return ColliderShape2D::Circle; }
    float radius() const { return radius_; }
    void setRadius(float radius);
    void inspect(Inspector& out) const override;

protected:
    void buildShape(FixtureBuilder& b) const override;

private:
    float radius_ = 0.5f;
};

class BoxCollider2D : public Collider2D {
public:
    ColliderShape2D shapeKind() const override { return ColliderShape2D::Box; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    void inspect(Inspector& out) const override;

protected:
    void buildShape(FixtureBuilder& b) const override;

private:
    Vec2 size_{1, 1};
};

// Any simple polygon; a concave one or one of more than eight points is split into pieces.
class PolygonCollider2D : public Collider2D {
public:
    ColliderShape2D shapeKind() const override { return ColliderShape2D::Polygon; }
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    void inspect(Inspector& out) const override;

protected:
    void buildShape(FixtureBuilder& b) const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// A line through the points, open or closed into a loop; it collides on both sides and has
// no inside (it never contains a point).
class EdgeCollider2D : public Collider2D {
public:
    ColliderShape2D shapeKind() const override { return ColliderShape2D::Edge; }
    const std::vector<Vec2>& points() const { return points_; }
    bool isLoop() const { return loop_; }
    void setPoints(std::vector<Vec2> points, bool loop = false);
    void inspect(Inspector& out) const override;

protected:
    void buildShape(FixtureBuilder& b) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
    bool loop_ = false;
};

// A box with round ends: two circles and the box between them. A capsule no longer than it
// is wide is a circle.
class CapsuleCollider2D : public Collider2D {
public:
    ColliderShape2D shapeKind() const override { return ColliderShape2D::Capsule; }
    enum class Direction { Vertical, Horizontal };
    Vec2 size() const { return size_; }
    Direction direction() const { return direction_; }
    void setSize(Vec2 size, Direction direction = Direction::Vertical);
    void inspect(Inspector& out) const override;

protected:
    void buildShape(FixtureBuilder& b) const override;

private:
    Vec2 size_{0.5f, 1};
    Direction direction_ = Direction::Vertical;
};

}  // namespace fo
