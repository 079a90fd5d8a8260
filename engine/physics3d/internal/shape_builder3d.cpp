/*
 * Turns a collider's shape description and its scale into a Bullet shape owned by the caller. The
 * scale goes straight into the dimensions, and a shape that cannot be made comes back as null,
 * with the reason in `why` when the caller passed one.
 */
#include <cmath>
#include <string>

#include "engine/physics3d/internal/bullet_access.hpp"

namespace fo::phys3 {

namespace {
Vec3 absolute(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
}  // namespace

std::unique_ptr<btCollisionShape> buildShape(const ShapeDesc3D& desc, Vec3 scale, std::string* why) {
    const Vec3 s = absolute(scale);
    switch (desc.kind) {
        case ShapeDesc3D::Kind::Sphere:
            // A Bullet sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale
            // (1, 2, 1) gives 1.
            return std::make_unique<btSphereShape>(desc.radius * std::max({s.x, s.y, s.z}));
        case ShapeDesc3D::Kind::Box: {
            const Vec3 h{desc.halfExtents.x * s.x, desc.halfExtents.y * s.y, desc.halfExtents.z * s.z};
            auto box = std::make_unique<btBoxShape>(toBt(h));
            // The margin sits inside a box, but it must not swallow a thin one.
            box->setMargin(std::min(0.04f, 0.5f * std::min({h.x, h.y, h.z})));
            return box;
        }
        case ShapeDesc3D::Kind::Capsule: {
            const float r = desc.radius * std::max(s.x, s.z);
            // The described height includes both caps while Bullet takes only the part between
            // them: height 2 with radius 0.5 leaves 1. A height below two radii leaves 0.
            const float h = std::max(0.0f, desc.height * s.y - 2 * r);
            return std::make_unique<btCapsuleShape>(r, h);
        }
        case ShapeDesc3D::Kind::ConvexHull: {
            if (desc.points.size() < 4) {
                if (why) *why = "a convex hull needs at least four points, got " + std::to_string(desc.points.size());
                return nullptr;
            }
            auto hull = std::make_unique<btConvexHullShape>();
            // The signed scale is used here, so a negative axis mirrors the hull.
            for (const Vec3& p : desc.points) hull->addPoint(toBt(Vec3{p.x * scale.x, p.y * scale.y, p.z * scale.z}), false);
            hull->recalcLocalAabb();
            hull->optimizeConvexHull();
            if (hull->getNumPoints() < 4) {
                if (why) *why = "the hull's points lie in one plane";
                return nullptr;
            }
            hull->setMargin(kHullMargin);
            return hull;
        }
    }
    if (why) *why = "unknown shape";
    return nullptr;
}

}  // namespace fo::phys3
