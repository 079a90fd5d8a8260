// The 3D physics of the current scene: one Bullet world, stepped once per fixed step of the
// runtime (0.02 s of scaled time, so timeScale 0 stops it), with the bodies following their
// transforms and collision callbacks delivered after each step. Add it with
// rt.addSystem<PhysicsWorld3D>(); a component finds it with
// runtime().findSystem<PhysicsWorld3D>(). A world with no bodies costs nothing a step.
//
// The same inputs give the same motion: bodies, colliders and contacts are visited in the
// order they joined the world.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/system.hpp"
#include "engine/core/math.hpp"

namespace fo {

class Rigidbody3D;
class Collider3D;
struct BackendBody3D;

class PhysicsWorld3D : public System {
public:
    static constexpr Vec3 kDefaultGravity{0, -9.81f, 0};

    PhysicsWorld3D();
    ~PhysicsWorld3D() override;
    PhysicsWorld3D(const PhysicsWorld3D&) = delete;
    PhysicsWorld3D& operator=(const PhysicsWorld3D&) = delete;

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 g);
    // Solver passes per step; throws std::invalid_argument below 1.
    int solverIterations() const { return iterations_; }
    void setSolverIterations(int n);

    size_t bodyCount() const { return bodies_.size(); }
    size_t colliderCount() const { return colliders_.size(); }
    // Pairs of colliders touching after the last step.
    size_t touchingPairs() const;
    uint64_t stepCount() const { return steps_; }

    // Shapes made, bodies placed where the transforms say: queries and tests call this;
    // each step does it first.
    void prepare();

    void fixedStep(Runtime& rt, float dt) override;
    void sceneWillUnload(Runtime& rt, Scene& scene) override;
    void sceneLoaded(Runtime& rt, Scene& scene) override;
    void dump(nlohmann::json& out) const override;

    // Engine internals, for the components. The backend's side of the world is defined
    // only inside the module (internal/bullet_access.hpp).
    struct Backend;
    Backend& backend() { return *backend_; }
    void add(Rigidbody3D& body);
    void remove(Rigidbody3D& body);
    void add(Collider3D& collider);
    void remove(Collider3D& collider);
    // The collider is going away: no callback may mention it any more.
    void forget(Collider3D& collider);
    // Puts a body in the dynamics world or takes it out; its contacts end on the way out
    // (the partners hear an exit after the next step).
    void enter(BackendBody3D& body);
    void leave(BackendBody3D& body);
    // Forgets the contacts of a body that was moved far (teleported).
    void forgetContacts(BackendBody3D& body);
    uint64_t nextSerial() { return ++serials_; }
    void noteDirty() { dirty_ = true; }

private:
    void resetWorld();
    void warmUp();

    std::unique_ptr<Backend> backend_;
    std::vector<Rigidbody3D*> bodies_;
    std::vector<Collider3D*> colliders_;
    Vec3 gravity_ = kDefaultGravity;
    int iterations_ = 10;
    uint64_t steps_ = 0;
    uint64_t serials_ = 0;
    bool dirty_ = false;
};

}  // namespace fo
