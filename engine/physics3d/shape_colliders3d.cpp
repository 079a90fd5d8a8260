/*
 * Checks and stores the dimensions of the collider shapes and hands them out as a ShapeDesc3D.
 * Each setter validates first, then stores, then calls shapeChanged(), so a rejected value leaves
 * the collider as it was and announces nothing. describe() fills in the fields its kind uses.
 */
#include "engine/physics3d/shape_colliders3d.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

namespace fo {

namespace {

void requirePositive(const char* what, float v) {
    // Written as !(v > 0) so that NaN, which fails every comparison, is refused along with 0 and
    // negatives; isfinite() catches infinity.
    if (!(v > 0) || !std::isfinite(v))
        throw std::invalid_argument(std::string(what) + " must be above 0, got " + std::to_string(v));
}

}  // namespace

void SphereCollider3D::setRadius(float radius) {
    requirePositive("SphereCollider3D radius", radius);
    radius_ = radius;
    shapeChanged();
}

ShapeDesc3D SphereCollider3D::describe() const {
    ShapeDesc3D d;
    d.kind = ShapeDesc3D::Kind::Sphere;
    d.radius = radius_;
    return d;
}

void BoxCollider3D::setSize(Vec3 size) {
    requirePositive("BoxCollider3D width", size.x);
    requirePositive("BoxCollider3D height", size.y);
    requirePositive("BoxCollider3D depth", size.z);
    size_ = size;
    shapeChanged();
}

ShapeDesc3D BoxCollider3D::describe() const {
    ShapeDesc3D d;
    d.kind = ShapeDesc3D::Kind::Box;
    // The description wants half sizes measured from the centre: a width of 1 becomes 0.5.
    d.halfExtents = size_ * 0.5f;
    return d;
}

void CapsuleCollider3D::setSize(float radius, float height) {
    requirePositive("CapsuleCollider3D radius", radius);
    // A height of exactly twice the radius passes and leaves no straight part; the default 0.5 and
    // 2 leave 2 - 2 * 0.5 = 1 between the caps.
    if (!(height >= 2 * radius) || !std::isfinite(height))
        throw std::invalid_argument("CapsuleCollider3D height must be at least twice the radius, got " +
                                    std::to_string(height));
    radius_ = radius;
    height_ = height;
    shapeChanged();
}

ShapeDesc3D CapsuleCollider3D::describe() const {
    ShapeDesc3D d;
    d.kind = ShapeDesc3D::Kind::Capsule;
    d.radius = radius_;
    d.height = height_;
    return d;
}

void ConvexHullCollider3D::setPoints(std::vector<Vec3> points) {
    if (points.size() < 4)
        throw std::invalid_argument("ConvexHullCollider3D needs at least four points, got " + std::to_string(points.size()));
    for (const Vec3& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            throw std::invalid_argument("ConvexHullCollider3D points must be finite");
    points_ = std::move(points);
    shapeChanged();
}

ShapeDesc3D ConvexHullCollider3D::describe() const {
    ShapeDesc3D d;
    d.kind = ShapeDesc3D::Kind::ConvexHull;
    d.points = points_;
    return d;
}

}  // namespace fo
