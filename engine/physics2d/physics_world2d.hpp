// The 2D physics of the current scene: one Box2D world, stepped from the runtime's fixed
// steps (so timeScale 0 stops it), with the bodies following their transforms and contact
// callbacks delivered after each step. Add it with rt.addSystem<PhysicsWorld2D>(); a
// component finds it with runtime().findSystem<PhysicsWorld2D>().
#pragma once

#include <memory>
#include <vector>

#include "engine/core/system.hpp"
#include "engine/physics2d/backend_handles2d.hpp"
#include "engine/physics2d/collider_pointer_raycaster.hpp"
#include "engine/physics2d/layers2d.hpp"
#include "engine/physics2d/physics_queries.hpp"

namespace fo {

class Rigidbody2D;
class Collider2D;
class Joint2D;
class GameObject;

class PhysicsWorld2D : public System {
public:
    static constexpr Vec2 kDefaultGravity{0, -9.81f};

    PhysicsWorld2D();
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    Vec2 gravity() const;
    void setGravity(Vec2 g);
    int velocityIterations() const { return velocityIterations_; }
    int positionIterations() const { return positionIterations_; }
    // Solver passes per step; throws std::invalid_argument for a count below 1.
    void setIterations(int velocity, int position);

    Layers2D& layers() { return layers_; }
    const Layers2D& layers() const { return layers_; }

    // Queries. A zero direction (or a zero distance) asks what contains the origin; a ray
    // that starts inside a collider hits it at distance 0.
    // Bad arguments (not finite, a negative distance, radius or size) throw
    // std::invalid_argument naming the query.
    RaycastHit2D raycast(Vec2 origin, Vec2 direction, float maxDistance = kUnlimitedRayDistance,
                         QueryFilter2D filter = {});
    // Every collider along the ray, nearest first, each once.
    std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float maxDistance = kUnlimitedRayDistance,
                                         QueryFilter2D filter = {});
    Collider2D* overlapPoint(Vec2 point, QueryFilter2D filter = {});
    std::vector<Collider2D*> overlapPointAll(Vec2 point, QueryFilter2D filter = {});
    Collider2D* overlapCircle(Vec2 centre, float radius, QueryFilter2D filter = {});
    std::vector<Collider2D*> overlapCircleAll(Vec2 centre, float radius, QueryFilter2D filter = {});
    // What overlapCircleAll finds (the trigger zones too when the filter includes them), each
    // told with its shape kind, tag and enabled state.
    std::vector<OverlapHit2D> overlapCircleHits(Vec2 centre, float radius, QueryFilter2D filter = {});
    Collider2D* overlapBox(Vec2 centre, Vec2 size, float angleDegrees, QueryFilter2D filter = {});
    std::vector<Collider2D*> overlapBoxAll(Vec2 centre, Vec2 size, float angleDegrees, QueryFilter2D filter = {});

    // Bodies and static colliders whose transforms a game wrote take their new poses now
    // rather than at the next step. Queries and the pointer raycaster do this first.
    void syncTransforms();

    // A reader that asks many questions of a world it does not move meanwhile (a computer
    // player weighing every tile of an arena) opens a batch: while one lives, the queries
    // sync the transforms once, at the first of them, instead of once each.
    class QueryBatch {
    public:
        explicit QueryBatch(PhysicsWorld2D& world) : world_(world) { ++world_.batchDepth_; }
        ~QueryBatch() {
            if (--world_.batchDepth_ == 0) world_.batchSynced_ = false;
        }
        QueryBatch(const QueryBatch&) = delete;
        QueryBatch& operator=(const QueryBatch&) = delete;

    private:
        PhysicsWorld2D& world_;
    };

    // For the input system: input.addRaycaster(physics.pointerRaycaster()).
    ColliderPointerRaycaster& pointerRaycaster() { return pointerRaycaster_; }

    size_t bodyCount() const { return bodies_.size(); }
    size_t colliderCount() const { return colliders_.size(); }
    size_t jointCount() const { return joints_.size(); }
    size_t touchingPairs() const;
    uint64_t stepCount() const { return steps_; }

    void fixedStep(Runtime& rt, float dt) override;
    void sceneWillUnload(Runtime& rt, Scene& scene) override;
    void sceneLoaded(Runtime& rt, Scene& scene) override;
    void dump(nlohmann::json& out) const override;

    // Engine internals, for the components. The backend's side of the world is defined
    // only inside the module (internal/box2d_access.hpp).
    struct Backend;
    Backend& backend() { return *backend_; }
    const Backend& backend() const { return *backend_; }
    // A static body at the origin for joints anchored to the world; made on first use.
    BackendBody2D* groundBody();
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);
    void add(Collider2D& collider);
    // The collider has left the world: its partners get their exits (unless it is being
    // torn down without ever being disabled, when nobody may be called).
    void remove(Collider2D& collider, bool tellPartners);
    // Colliders that follow their own transform each step (see Collider2D::watchesItself).
    void watch(Collider2D& collider);
    void unwatch(Collider2D& collider);
    void add(Joint2D& joint);
    void remove(Joint2D& joint);
    // A body appeared under `root`: colliders there that now belong to it move onto it.
    void claimColliders(Rigidbody2D& body);

private:
    int batchDepth_ = 0;
    bool batchSynced_ = false;
    void resetWorld();
    void beforeStep(float dt);
    void syncWatchedColliders();
    void afterStep();
    // Queries share these: a fixture passes when its collider is live and the filter admits it.
    void pointQuery(Vec2 point, QueryFilter2D filter, std::vector<Collider2D*>& out, bool firstOnly);
    // The shape and pose are the backend's; only the module's sources call this.
    template <class Shape, class Pose>
    void shapeQuery(const Shape& shape, const Pose& xf, QueryFilter2D filter, std::vector<Collider2D*>& out,
                    bool firstOnly);

    Layers2D layers_;
    std::unique_ptr<Backend> backend_;
    ColliderPointerRaycaster pointerRaycaster_{*this};
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> watched_;
    std::vector<Joint2D*> joints_;
    uint64_t seenLayersRevision_ = 0;
    int velocityIterations_ = 8;
    int positionIterations_ = 3;
    uint64_t steps_ = 0;
};

}  // namespace fo
