// Bullet's side of the 3D world, seen only by the module's own sources: the world's parts,
// what a body is made of, and the conversions between our maths types and Bullet's.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics3d/collider3d.hpp"
#include "engine/physics3d/internal/contact_book3d.hpp"
#include "engine/physics3d/physics_world3d.hpp"

namespace fo {

class Collider3D;
class Rigidbody3D;

namespace phys3 {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// A hull grows by its margin on every side; ours is kept small, so a pin stands where it
// is put.
inline constexpr float kHullMargin = 0.004f;

}  // namespace phys3

// One Bullet body and the shape it owns: a Rigidbody3D's, or a static collider's own.
struct BackendBody3D {
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> parts;  // a compound's children
    std::unique_ptr<btRigidBody> body;
    // Who each of the shape's pieces is, by its index in a compound (one entry otherwise).
    std::vector<Collider3D*> colliders;
    Rigidbody3D* rigidbody = nullptr;  // null for a static collider's own body
    bool inWorld = false;

    Collider3D* colliderAt(int index) const {
        if (colliders.size() == 1) return colliders[0];
        return index >= 0 && size_t(index) < colliders.size() ? colliders[size_t(index)] : nullptr;
    }
};

struct PhysicsWorld3D::Backend {
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    ContactBook3D contacts;
};

namespace phys3 {

// The shape a collider describes, at the given scale; null (with the reason) when it
// cannot be built, e.g. a hull of fewer than four points.
std::unique_ptr<btCollisionShape> buildShape(const ShapeDesc3D& desc, Vec3 scale, std::string* why);

}  // namespace phys3

}  // namespace fo
