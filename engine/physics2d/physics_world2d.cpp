#include "engine/physics2d/physics_world2d.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/internal/box2d_access.hpp"
#include "engine/physics2d/internal/physics_units.hpp"
#include "engine/physics2d/joint2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"

namespace fo {

namespace {

constexpr size_t kNotListed = static_cast<size_t>(-1);

// The registries are unordered lists where each member knows its slot, so joining and
// leaving are constant time however many bodies a scene has.
template <class T>
void listAdd(std::vector<T*>& list, T& item, size_t T::*slot = &T::worldIndex) {
    if (item.*slot != kNotListed) return;
    item.*slot = list.size();
    list.push_back(&item);
}

template <class T>
void listRemove(std::vector<T*>& list, T& item, size_t T::*slot = &T::worldIndex) {
    size_t i = item.*slot;
    if (i == kNotListed || i >= list.size() || list[i] != &item) return;
    list[i] = list.back();
    list[i]->*slot = i;
    list.pop_back();
    item.*slot = kNotListed;
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D() : backend_(std::make_unique<Backend>(layers_)) { resetWorld(); }

PhysicsWorld2D::~PhysicsWorld2D() {
    // Components that outlive the system (they should not) must not reach into a dead world.
    for (Joint2D* j : joints_) j->forgetWorld();
    for (Collider2D* c : colliders_) c->forgetWorld();
    for (Rigidbody2D* b : bodies_) b->forgetWorld();
    backend_->world.reset();
}

void PhysicsWorld2D::resetWorld() {
    b2Vec2 g = backend_->world ? backend_->world->GetGravity() : phys::toB2(kDefaultGravity);
    backend_->world = std::make_unique<b2World>(g);
    backend_->world->SetContactListener(&backend_->listener);
    backend_->world->SetContactFilter(&backend_->listener);
    backend_->ground = nullptr;
}

Vec2 PhysicsWorld2D::gravity() const { return phys::fromB2(backend_->world->GetGravity()); }
void PhysicsWorld2D::setGravity(Vec2 g) { backend_->world->SetGravity(phys::toB2(g)); }

void PhysicsWorld2D::setIterations(int velocity, int position) {
    if (velocity < 1 || position < 1)
        throw std::invalid_argument("PhysicsWorld2D::setIterations: both counts must be at least 1, got " +
                                    std::to_string(velocity) + " and " + std::to_string(position));
    velocityIterations_ = velocity;
    positionIterations_ = position;
}

BackendBody2D* PhysicsWorld2D::groundBody() {
    if (!backend_->ground) {
        b2BodyDef def;
        def.type = b2_staticBody;
        backend_->ground = backend_->world->CreateBody(&def);
    }
    return phys::handle(backend_->ground);
}

void PhysicsWorld2D::add(Rigidbody2D& body) { listAdd(bodies_, body); }
void PhysicsWorld2D::remove(Rigidbody2D& body) { listRemove(bodies_, body); }
void PhysicsWorld2D::add(Collider2D& collider) { listAdd(colliders_, collider); }
void PhysicsWorld2D::add(Joint2D& joint) { listAdd(joints_, joint); }
void PhysicsWorld2D::watch(Collider2D& collider) { listAdd(watched_, collider, &Collider2D::watchIndex); }
void PhysicsWorld2D::unwatch(Collider2D& collider) { listRemove(watched_, collider, &Collider2D::watchIndex); }
void PhysicsWorld2D::remove(Joint2D& joint) { listRemove(joints_, joint); }

void PhysicsWorld2D::remove(Collider2D& collider, bool tellPartners) {
    // Local, because delivering these exits may run game code that removes more colliders.
    std::vector<PartnerExit> exits;
    backend_->tracker.removeCollider(collider, exits);
    backend_->listener.purge(collider);
    listRemove(colliders_, collider);
    unwatch(collider);
    backend_->dispatcher.noteDeparture();
    if (tellPartners) backend_->dispatcher.queueExits(exits);
}

void PhysicsWorld2D::claimColliders(Rigidbody2D& body) {
    std::vector<Collider2D*> found;
    body.gameObject().getComponentsInChildren(found);
    for (Collider2D* c : found) c->rehome();
}

void PhysicsWorld2D::beforeStep(float dt) {
    if (layers_.revision() != seenLayersRevision_) {
        seenLayersRevision_ = layers_.revision();
        for (Collider2D* c : colliders_)
            for (b2Fixture* f : phys::boxed(c->fixtures())) f->Refilter();
    }
    // One pass over the bodies: what the game wrote, then the moves and frozen axes.
    for (Rigidbody2D* b : bodies_) {
        b->syncFromTransform();
        b->beforeStep(dt);
    }
    syncWatchedColliders();
    for (Joint2D* j : joints_) j->tryConnect();
}

void PhysicsWorld2D::syncTransforms() {
    if (batchDepth_ > 0) {
        if (batchSynced_) return;
        batchSynced_ = true;
    }
    for (Rigidbody2D* b : bodies_) b->syncFromTransform();
    syncWatchedColliders();
}

void PhysicsWorld2D::syncWatchedColliders() {
    // A child shape that moved on its body is rebuilt, which moves it to the end of the
    // list (and another into its place, which is looked at next).
    for (size_t i = 0; i < watched_.size();) {
        Collider2D* c = watched_[i];
        c->syncFromTransform();
        if (i < watched_.size() && watched_[i] == c) ++i;
    }
}

void PhysicsWorld2D::afterStep() {
    for (Rigidbody2D* b : bodies_) b->afterStep();
}

void PhysicsWorld2D::fixedStep(Runtime& runtime, float dt) {
    if (dt <= 0) return;
    beforeStep(dt);
    backend_->world->Step(dt, velocityIterations_, positionIterations_);
    ++steps_;
    afterStep();
    backend_->tracker.absorb(backend_->listener.events());
    backend_->listener.clear();
    backend_->triggers.scan(*backend_->world, colliders_, layers_, backend_->tracker);
    backend_->tracker.collect();
    backend_->dispatcher.run(runtime.structureGeneration());
    backend_->tracker.compact();
}

void PhysicsWorld2D::sceneWillUnload(Runtime&, Scene&) {
    // The next scene starts with an empty world. Whatever survives the load is rebuilt in
    // sceneLoaded; the rest is about to be destroyed and must find nothing to take down.
    for (Joint2D* j : joints_) j->forgetWorld();
    for (Collider2D* c : colliders_) c->forgetWorld();
    for (Rigidbody2D* b : bodies_) b->forgetWorld();
    joints_.clear();
    colliders_.clear();
    watched_.clear();
    bodies_.clear();
    backend_->tracker.clear();
    backend_->listener.clear();
    backend_->dispatcher.abandon();
    resetWorld();
}

void PhysicsWorld2D::sceneLoaded(Runtime&, Scene& scene) {
    // Objects carried over from the last scene, and any made before this system was added.
    for (Rigidbody2D* b : scene.findObjectsOfType<Rigidbody2D>()) b->ensureBody();
    for (Collider2D* c : scene.findObjectsOfType<Collider2D>())
        if (!c->isInWorld()) c->attach();
    for (Joint2D* j : scene.findObjectsOfType<Joint2D>()) j->join();
}

void PhysicsWorld2D::dump(nlohmann::json& out) const {
    nlohmann::json bodies = nlohmann::json::array();
    for (const Rigidbody2D* b : bodies_) {
        bodies.push_back({{"object", b->gameObject().path()},
                          {"position", {b->position().x, b->position().y}},
                          {"rotation", b->rotation()},
                          {"velocity", {b->velocity().x, b->velocity().y}},
                          {"awake", b->isAwake()}});
    }
    out["physics2d"] = {{"steps", steps_},
                        {"bodies", bodies},
                        {"colliders", colliders_.size()},
                        {"joints", joints_.size()},
                        {"touchingPairs", backend_->tracker.touchingPairs()}};
}

size_t PhysicsWorld2D::touchingPairs() const { return backend_->tracker.touchingPairs(); }

}  // namespace fo
