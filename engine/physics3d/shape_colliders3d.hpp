// The 3D collider shapes: a sphere, a box, a capsule standing along local y, and the convex
// hull of a set of points (a turned piece, a rock). Bad sizes throw std::invalid_argument.
#pragma once

#include <vector>

#include "engine/physics3d/collider3d.hpp"

namespace fo {

class SphereCollider3D : public Collider3D {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    ShapeDesc3D describe() const override;
    std::string typeName() const override { return "SphereCollider3D"; }

private:
    float radius_ = 0.5f;
};

class BoxCollider3D : public Collider3D {
public:
    // Full width, height and depth.
    Vec3 size() const { return size_; }
    void setSize(Vec3 size);
    ShapeDesc3D describe() const override;
    std::string typeName() const override { return "BoxCollider3D"; }

private:
    Vec3 size_{1, 1, 1};
};

class CapsuleCollider3D : public Collider3D {
public:
    float radius() const { return radius_; }
    // End to end, round caps included; at least twice the radius.
    float height() const { return height_; }
    void setSize(float radius, float height);
    ShapeDesc3D describe() const override;
    std::string typeName() const override { return "CapsuleCollider3D"; }

private:
    float radius_ = 0.5f, height_ = 2;
};

class ConvexHullCollider3D : public Collider3D {
public:
    // At least four points that are not all in one plane.
    const std::vector<Vec3>& points() const { return points_; }
    void setPoints(std::vector<Vec3> points);
    ShapeDesc3D describe() const override;
    std::string typeName() const override { return "ConvexHullCollider3D"; }

private:
    std::vector<Vec3> points_;
};

}  // namespace fo
