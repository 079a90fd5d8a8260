#include "game/levels/21_space_kill/level_21_joy_rider.hpp"

#include "engine/core/runtime.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "game/kit/gated_input.hpp"
#include "game/levels/21_space_kill/jetpack_rules.hpp"
#include "game/levels/21_space_kill/level_21.hpp"
#include "game/levels/21_space_kill/level_21_spawn_ob.hpp"

namespace fo::game {

void Level_21_JoyRider::update() {
    // Asked every frame, so a key held through the countdown, a restart or the decision
    // does nothing until it is pressed again.
    keys_.setRed(isRed);
    keys_.held(runtime(), SideControl::Button);
}

void Level_21_JoyRider::fixedUpdate() {
    Level_21* l = level.get();
    if (!l || !l->playing()) {
        EnableFire(false);
        return;
    }
    if (!isRed && l->currentPlayer == Player::AI) {
        // The computer flies this rider; its thrust shows no flame.
        EnableFire(false);
        return;
    }
    if (sideHolds()) {
        AddVelocity();
        EnableFire(true);
        return;
    }
    EnableFire(false);
}

bool Level_21_JoyRider::sideHolds() {
    if (!inputGateOpen(runtime())) return false;
    if (keys_.held(runtime(), SideControl::Button)) return true;
    auto* input = runtime().findSystem<InputSystem>();
    auto* physics = runtime().findSystem<PhysicsWorld2D>();
    Camera* cam = Camera::main(scene());
    if (!input || !physics || !cam) return false;
    // Each finger is a point asked against this side's zone alone: two on it are one hold,
    // and one on the other side's zone or on a rider is none.
    const QueryFilter2D zone{isRed ? redLayer : blueLayer, true};
    for (const PointerState& p : input->pointers()) {
        // A press something else took (the restart button on red's half) flies nothing.
        if (p.cancelled || p.phase == PointerPhase::Ended || p.target.get()) continue;
        if (physics->overlapPoint(cam->screenToWorld(p.position), zone)) return true;
    }
    return false;
}

void Level_21_JoyRider::AddVelocity() {
    Rigidbody2D* rb = _rb.get();
    if (!rb) return;
    ++thrusts;
    const Vec2 up = thrustDirection();
    // The look goes the way the thrust does: blue climbs toward -y.
    bool underCeiling = false;
    if (auto* physics = runtime().findSystem<PhysicsWorld2D>())
        underCeiling = static_cast<bool>(
            physics->raycast(transform().position2D(), up, raycastDistance, {ceilingLayer, false}));
    rb->setVelocity(underCeiling ? Vec2{0, 0} : up * jumpForce);
}

void Level_21_JoyRider::EnableFire(bool on) {
    if (on == firing_) return;
    firing_ = on;
    if (GameObject* f = _fireTrail.get()) f->setActive(on);
    if (Level_21* l = level.get()) l->SetFlySound(isRed, on);
}

void Level_21_JoyRider::EnableCollider() {
    if (Collider2D* c = _collider.get()) c->setEnabled(true);
}

void Level_21_JoyRider::ResetForMatch() {
    EnableFire(false);
    EnableCollider();
    keys_.forget();
    thrusts = 0;
    transform().setPosition(startPosition);
    if (Rigidbody2D* rb = _rb.get()) rb->setVelocity({0, 0});
    if (GameObject* mark = _coinAnimator.get()) mark->setActive(false);
}

void Level_21_JoyRider::onTriggerEnter2D(Collider2D& other) {
    Level_21* l = level.get();
    // Whatever is still on its way after the decision passes through.
    if (!l || !l->playing()) return;
    GameObject& thing = other.gameObject();
    if (!thing.activeInHierarchy()) return;
    if (thing.tag == "Coin") {
        l->TakeCoin(*this, thing);
    } else if (thing.tag == "Obstacle") {
        l->HitObstacle(*this, thing);
        if (GameObject* mark = _coinAnimator.get()) {
            mark->setActive(false);
            mark->setActive(true);
        }
    }
}

void Level_21_JoyRider::onCollisionEnter2D(const Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->tag == "Boundary")
        if (Rigidbody2D* rb = _rb.get()) rb->setVelocity({0, 0});
}

void Level_21_JoyRider::inspect(Inspector& out) const {
    out.field("isRed", isRed).field("firing", firing_).field("thrusts", thrusts);
    if (const Rigidbody2D* rb = _rb.get()) out.field("velocity", rb->velocity());
}

}  // namespace fo::game
