#include "engine/physics3d/physics_world3d.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/core/time.hpp"
#include "engine/physics3d/collider3d.hpp"
#include "engine/physics3d/internal/bullet_access.hpp"
#include "engine/physics3d/rigidbody3d.hpp"

namespace fo {

namespace {

constexpr size_t kNotListed = static_cast<size_t>(-1);

// Unordered lists where each member knows its slot: joining and leaving are constant time.
template <class T>
void listAdd(std::vector<T*>& list, T& item) {
    if (item.worldIndex != kNotListed) return;
    item.worldIndex = list.size();
    list.push_back(&item);
}

template <class T>
void listRemove(std::vector<T*>& list, T& item) {
    size_t i = item.worldIndex;
    if (i == kNotListed || i >= list.size() || list[i] != &item) return;
    list[i] = list.back();
    list[i]->worldIndex = i;
    list.pop_back();
    item.worldIndex = kNotListed;
}

}  // namespace

PhysicsWorld3D::PhysicsWorld3D() : backend_(std::make_unique<Backend>()) {
    resetWorld();
    warmUp();
}

void PhysicsWorld3D::warmUp() {
    // A ball, a hull and a box dropped on a floor for a few steps: Bullet's code for the
    // usual pairs and its solver are loaded now, at start-up, rather than in the middle of
    // the first 3D match's first frames. The world is made afresh after it, so no scene
    // plays differently for it.
    btBoxShape floor(btVector3(2, 0.5f, 2)), box(btVector3(0.2f, 0.2f, 0.2f));
    btSphereShape ball(0.25f);
    btCapsuleShape capsule(0.15f, 0.3f);
    btConvexHullShape hull;
    for (int i = 0; i < 8; ++i)
        hull.addPoint(btVector3(i & 1 ? 0.2f : -0.2f, i & 2 ? 0.3f : -0.3f, i & 4 ? 0.2f : -0.2f), i == 7);
    struct Piece {
        btCollisionShape* shape;
        btVector3 at;
    };
    const Piece pieces[] = {{&ball, {0, 0.26f, 0}}, {&hull, {0.3f, 0.31f, 0}}, {&box, {-0.3f, 0.21f, 0}},
                            {&capsule, {0, 0.3f, 0.45f}}, {&hull, {0.3f, 0.9f, 0}}};
    btRigidBody ground(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &floor));
    ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    btDiscreteDynamicsWorld& w = *backend_->world;
    w.addRigidBody(&ground);
    for (const Piece& p : pieces) {
        btVector3 inertia;
        p.shape->calculateLocalInertia(1, inertia);
        bodies.push_back(std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, p.shape, inertia)));
        bodies.back()->setWorldTransform(btTransform(btQuaternion::getIdentity(), p.at));
        w.addRigidBody(bodies.back().get());
    }
    for (int i = 0; i < 3; ++i) w.stepSimulation(Time::kFixedDeltaTime, 0);
    for (auto& b : bodies) w.removeRigidBody(b.get());
    w.removeRigidBody(&ground);
    resetWorld();
}

PhysicsWorld3D::~PhysicsWorld3D() {
    // Components that outlive the system (they should not) must not reach into a dead world.
    for (Collider3D* c : colliders_) c->forgetWorld();
    for (Rigidbody3D* b : bodies_) b->forgetWorld();
    resetWorld();
    backend_->world.reset();
    backend_->solver.reset();
    backend_->broadphase.reset();
    backend_->dispatcher.reset();
    backend_->config.reset();
}

void PhysicsWorld3D::resetWorld() {
    Backend& b = *backend_;
    if (b.world) {
        // Bodies still in it belong to components that live on; they leave it first.
        btCollisionObjectArray& objects = b.world->getCollisionObjectArray();
        while (objects.size() > 0) {
            btCollisionObject* o = objects[objects.size() - 1];
            if (auto* owner = static_cast<BackendBody3D*>(o->getUserPointer())) owner->inWorld = false;
            b.world->removeCollisionObject(o);
        }
    }
    b.contacts.clear();
    b.world.reset();
    b.solver.reset();
    b.broadphase.reset();
    if (!b.config) {
        // Bullet's pools start at 4096 contacts and pairs, megabytes a scene of a dozen
        // bodies never needs; past these it takes memory as it goes.
        btDefaultCollisionConstructionInfo sizes;
        sizes.m_defaultMaxPersistentManifoldPoolSize = 256;
        sizes.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        b.config = std::make_unique<btDefaultCollisionConfiguration>(sizes);
        b.dispatcher = std::make_unique<btCollisionDispatcher>(b.config.get());
    }
    // The dispatcher's contacts went with the bodies that left; the rest starts afresh, so
    // a scene plays the same whichever scenes came before it.
    b.broadphase = std::make_unique<btDbvtBroadphase>();
    b.solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    b.world = std::make_unique<btDiscreteDynamicsWorld>(b.dispatcher.get(), b.broadphase.get(), b.solver.get(),
                                                         b.config.get());
    b.world->setGravity(phys3::toBt(gravity_));
    b.world->getSolverInfo().m_numIterations = iterations_;
}

void PhysicsWorld3D::setGravity(Vec3 g) {
    gravity_ = g;
    backend_->world->setGravity(phys3::toBt(g));
    // Bodies take the world's gravity as they join; those already in it are told.
    for (Rigidbody3D* b : bodies_)
        if (b->isDynamic() && b->useGravity()) {
            b->backend()->body->setGravity(phys3::toBt(g));
            b->wakeUp();
        }
}

void PhysicsWorld3D::setSolverIterations(int n) {
    if (n < 1) throw std::invalid_argument("PhysicsWorld3D::setSolverIterations: at least 1, got " + std::to_string(n));
    iterations_ = n;
    backend_->world->getSolverInfo().m_numIterations = n;
}

size_t PhysicsWorld3D::touchingPairs() const { return backend_->contacts.touching(); }

void PhysicsWorld3D::add(Rigidbody3D& body) { listAdd(bodies_, body); }
void PhysicsWorld3D::remove(Rigidbody3D& body) { listRemove(bodies_, body); }
void PhysicsWorld3D::add(Collider3D& collider) { listAdd(colliders_, collider); }

void PhysicsWorld3D::remove(Collider3D& collider) {
    backend_->contacts.leave(collider);
    listRemove(colliders_, collider);
}

void PhysicsWorld3D::forget(Collider3D& collider) { backend_->contacts.forget(collider); }

void PhysicsWorld3D::enter(BackendBody3D& body) {
    if (body.inWorld) return;
    backend_->world->addRigidBody(body.body.get());
    body.inWorld = true;
}

void PhysicsWorld3D::leave(BackendBody3D& body) {
    if (!body.inWorld) return;
    for (Collider3D* c : body.colliders) backend_->contacts.leave(*c);
    backend_->world->removeRigidBody(body.body.get());
    body.inWorld = false;
}

void PhysicsWorld3D::forgetContacts(BackendBody3D& body) {
    if (!body.inWorld || !body.body->getBroadphaseHandle()) return;
    backend_->world->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(body.body->getBroadphaseHandle(),
                                                                                      backend_->dispatcher.get());
}

void PhysicsWorld3D::prepare() {
    if (dirty_) {
        // Colliders find their bodies first; the bodies then make their shapes. A list may
        // not change meanwhile: nothing joins or leaves the world here.
        for (Collider3D* c : colliders_)
            if (c->dirty()) c->resolve();
        for (Rigidbody3D* b : bodies_) {
            if (b->shapeDirty()) b->buildShape();
            else if (b->typeDirty()) b->applyBody();
        }
        dirty_ = false;
    }
    for (Rigidbody3D* b : bodies_) b->syncFromTransform();
    for (Collider3D* c : colliders_) c->syncFromTransform();
}

void PhysicsWorld3D::fixedStep(Runtime&, float dt) {
    if (dt <= 0 || (bodies_.empty() && colliders_.empty())) return;
    prepare();
    for (Rigidbody3D* b : bodies_) b->beforeStep();
    // One step of exactly dt: the runtime already cuts scaled time into fixed steps.
    backend_->world->stepSimulation(dt, 0);
    ++steps_;
    for (Rigidbody3D* b : bodies_) b->writeToTransform();
    backend_->contacts.collect(*backend_->dispatcher);
    backend_->contacts.deliver();
}

void PhysicsWorld3D::sceneWillUnload(Runtime&, Scene&) {
    // The next scene starts with an empty world. Whatever survives the load joins again in
    // sceneLoaded; the rest is about to be destroyed and must find nothing to take down.
    resetWorld();
    for (Collider3D* c : colliders_) c->forgetWorld();
    for (Rigidbody3D* b : bodies_) b->forgetWorld();
    colliders_.clear();
    bodies_.clear();
    dirty_ = false;
}

void PhysicsWorld3D::sceneLoaded(Runtime&, Scene& scene) {
    // Objects carried over from the last scene, and any made before this system was added.
    for (Rigidbody3D* b : scene.findObjectsOfType<Rigidbody3D>())
        if (b->isActiveAndEnabled() && b->worldIndex == kNotListed) b->onEnable();
    for (Collider3D* c : scene.findObjectsOfType<Collider3D>())
        if (c->isActiveAndEnabled() && c->worldIndex == kNotListed) c->onEnable();
}

void PhysicsWorld3D::dump(nlohmann::json& out) const {
    if (bodies_.empty() && colliders_.empty()) return;
    nlohmann::json bodies = nlohmann::json::array();
    for (const Rigidbody3D* b : bodies_) {
        const Vec3 p = b->position(), v = b->velocity();
        bodies.push_back({{"object", b->gameObject().path()},
                          {"position", {p.x, p.y, p.z}},
                          {"velocity", {v.x, v.y, v.z}},
                          {"awake", b->isAwake()},
                          {"kinematic", b->isKinematic()}});
    }
    out["physics3d"] = {{"steps", steps_},
                        {"bodies", bodies},
                        {"colliders", colliders_.size()},
                        {"touchingPairs", backend_->contacts.touching()}};
}

}  // namespace fo
