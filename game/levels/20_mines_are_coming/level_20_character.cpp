/*
 * Moves one runner from stick or keys and decides whether the blast killed it. update reads the
 * keys and fixedUpdate turns stick or keys into velocity, but when the computer plays blue,
 * fixedUpdate steps aside and Level_20_AI drives the same body. The level calls ShowAgain and
 * CanMove to open a round, then CheckOverlapColliders after the blast, and later reads _isDead for
 * the result.
 */
#include "game/levels/20_mines_are_coming/level_20_character.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input_system.hpp"
#include "engine/tween/tweens.hpp"
#include "game/kit/gated_input.hpp"
#include "game/levels/20_mines_are_coming/level_20.hpp"

namespace fo::game {

namespace {
bool deflected(Vec2 v) { return v.x != 0 || v.y != 0; }
}  // namespace

void Level_20_Character::awake() {
    keys_.setRed(isRedBomber);
    // Handles set by the scene are kept. The body is looked for on this object alone, the circle
    // among its children too.
    if (!_rb) _rb = Handle<Rigidbody2D>(gameObject().getComponent<Rigidbody2D>());
    if (!_collider) _collider = Handle<CircleCollider2D>(gameObject().getComponentInChildren<CircleCollider2D>());
}

void Level_20_Character::start() { canMove = true; }

bool Level_20_Character::steeredByComputer() const {
    const Level_20* g = level.get();
    return !isRedBomber && g && g->blueIsComputer();
}

Vec2 Level_20_Character::position() const {
    const Rigidbody2D* body = _rb.get();
    return body ? body->position() : transform().position2D();
}

void Level_20_Character::stop() {
    if (Rigidbody2D* body = _rb.get()) body->setVelocity({0, 0});
}

// Stick and movement go together, except that a computer's blue gets no stick. Switching off also
// zeroes the velocity, as the body would otherwise glide on.
void Level_20_Character::CanMove(bool value) {
    canMove = value;
    const Level_20* g = level.get();
    const bool showStick = value && (isRedBomber || (g && !g->blueIsComputer()));
    if (Joystick* stick = _joystick.get()) stick->gameObject().setActive(showStick);
    if (!value) stop();
}

// keyDir_ carries the reading over to fixedUpdate, which may run several times in a frame or not
// at all.
void Level_20_Character::update() {
    // Asked every frame, whoever steers, so a key held meanwhile never carries over.
    keyDir_ = keys_.direction(runtime());
    if (steeredByComputer()) keyDir_ = {};
}

void Level_20_Character::fixedUpdate() {
    if (steeredByComputer()) return;
    Rigidbody2D* body = _rb.get();
    const Level_20* g = level.get();
    if (!body || !g) return;
    const InputSystem* input = runtime().findSystem<InputSystem>();
    bool touching = false;
    if (input && !input->pointers().empty()) {
        touching = true;
        const PointerState& first = input->pointers().front();
        // A new first touch drops the speed to zero, and the stick counts again once that pointer
        // reports a phase other than Began or Stationary. Later fingers don't reset anything, as
        // just the front pointer is looked at.
        if (first.phase == PointerPhase::Began) {
            canTakeInput = false;
            currSpeed = 0;
            return;
        }
        if (first.phase != PointerPhase::Stationary) canTakeInput = true;
    }
    const Vec2 stick = readStick(_joystick, runtime());
    const bool byStick = touching && canTakeInput && deflected(stick);
    // The stick goes before the keys: a key counts only while the stick is centred.
    const bool byKeys = !deflected(stick) && deflected(keyDir_);
    if (g->over() || !canMove || !(byStick || byKeys || (touching && canTakeInput))) {
        body->setVelocity({0, 0});
        return;
    }
    // A finger held with the stick centred and no key down also gets this far. The way is then
    // zero and the runner stands still, while currSpeed goes on building up.
    const Vec2 way = byStick ? stick : byKeys ? keyDir_ : Vec2{};
    if (deflected(way)) {
        // Only the direction is kept, so a half-pushed stick of (0.3, 0.4) becomes (0.6, 0.8) and
        // runs as fast as a full push.
        _moveDir = way.normalized();
        // Red's unturned picture faces up and blue's down: red going (0, 1) gets 90 - 90 = 0, blue
        // going (0, -1) gets -90 + 90 = 0.
        rotationAngle = std::atan2(way.y, way.x) * kRad2Deg + (isRedBomber ? -90.0f : 90.0f);
    } else {
        _moveDir = {};
    }
    const float dt = time().fixedDeltaTime;
    // Closes a fraction of the gap each step: with moveSpeed 5 and a fraction of 0.1 the speed
    // goes 0, 0.5, 0.95. The clamp keeps a long step from overshooting moveSpeed.
    currSpeed += (moveSpeed - currSpeed) * std::clamp(speedMultiplier * dt, 0.0f, 1.0f);
    body->setVelocity(_moveDir * currSpeed);
    if (deflected(_moveDir)) turnPicture(std::clamp(rotationSpeed * dt, 0.0f, 1.0f));
}

void Level_20_Character::turnPicture(float fraction) {
    GameObject* picture = _base.get();
    if (!picture) return;
    Transform& t = picture->transform();
    t.setRotation(Quat::slerp(t.rotation(), Quat::axisAngle({0, 0, 1}, rotationAngle), fraction));
}

bool Level_20_Character::IsOverlapping() {
    CircleCollider2D* circle = _collider.get();
    PhysicsWorld2D* physics = runtime().findSystem<PhysicsWorld2D>();
    if (!circle || !physics) return false;
    const Vec2 centre = circle->transform().position2D() + circle->offset();
    const float radius = circle->radius() * transform().lossyScale().x;
    // The runner's own circle is kept out of the query. No return may come between here and the
    // switch back on, or the runner would be left without its collider.
    circle->setEnabled(false);
    const std::vector<OverlapHit2D> hits = physics->overlapCircleHits(centre, radius, {Layers2D::kAllLayers, true});
    circle->setEnabled(true);
    // One enabled box that isn't tagged Boundary is enough to kill, even if the circle also rests
    // on a safe tile. The other runner's circle is passed over by its shape.
    return std::any_of(hits.begin(), hits.end(), [](const OverlapHit2D& h) {
        return h.shape == ColliderShape2D::Box && h.enabled && h.tag != "Boundary";
    });
}

void Level_20_Character::CheckOverlapColliders() {
    // Set before the animation and kept even when there is no picture, because CheckWinCondition
    // reads it half a second later.
    _isDead = IsOverlapping();
    Level_20* g = level.get();
    if (_isDead) {
        GameObject* picture = _base.get();
        if (!picture) return;
        tween::killTweensOf(*picture);
        // The callback holds a handle, not a pointer, since the picture may be gone by the time
        // the pulse ends.
        const Handle<GameObject> shown = picture->handle();
        const Vec3 s = picture->transform().localScale;
        tween::scaleTo(*picture, s * (1 + kDeathGrowth), kDeathPulse)
            .setEase(Ease::Linear)
            .setLoops(kDeathLoops, LoopType::Yoyo)
            .onComplete([shown] {
                if (GameObject* p = shown.get()) p->setActive(false);
            });
        return;
    }
    if (!g) return;
    // With two players a survivor may run again at once, before the result is known; a dead runner
    // has already returned above and stays stopped.
    if (!g->blueIsComputer()) {
        CanMove(true);
        return;
    }
    // Against the computer only a surviving blue walks on; red waits for the next round.
    if (!isRedBomber)
        if (Level_20_AI* ai = g->aiController.get()) ai->CanMove(true);
}

void Level_20_Character::ShowAgain() {
    _isDead = false;
    GameObject* picture = _base.get();
    if (!picture) return;
    // A death pulse still running would go on scaling the picture and hide it at its end, in the
    // middle of the new round. The scale is then set outright, as the pulse may have been cut off
    // at any size.
    tween::killTweensOf(*picture);
    picture->transform().localScale = Vec3{1, 1, 1};
    picture->setActive(true);
}

bool Level_20_Character::pictureShown() const {
    const GameObject* picture = _base.get();
    return picture && picture->activeInHierarchy();
}

void Level_20_Character::inspect(Inspector& out) const {
    out.field("isRedBomber", isRedBomber)
        .field("canMove", canMove)
        .field("canTakeInput", canTakeInput)
        .field("isDead", _isDead)
        .field("currSpeed", currSpeed)
        .field("moveDir", _moveDir);
}

}  // namespace fo::game
