/*
 * Walks blue to a given point in a straight line. SetTarget stores the point and schedules
 * SetDirection, which works out the heading and raises canMove; fixedUpdate then drives blue's
 * body until arrive puts it on the target. canMove is the gate between these steps, and the level
 * and the character also switch it through CanMove after the blast. Init must find blue's handle
 * already set, since it raises its flag either way.
 */
#include "game/levels/20_mines_are_coming/level_20_ai.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/levels/20_mines_are_coming/level_20.hpp"

namespace fo::game {

float Level_20_AI::speedFactor(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return 0.7f;
        case Difficulty::Medium: return 0.85f;
        case Difficulty::Hard: return 1.0f;
    }
    return 1.0f;
}

float Level_20_AI::reactionDelay(Difficulty d, int detonateCount, Random& random) {
    // The delay grows by a step every three rounds, without end.
    const int l = detonateCount < 3 ? 0 : detonateCount / 3;
    // With detonateCount at 7, l is 2, so Medium draws from 0.3 to 0.5 s and Easy from 0.6 to 0.9
    // s. Hard takes no draw and doesn't slow down.
    switch (d) {
        case Difficulty::Hard: return 0.1f;
        case Difficulty::Medium: return random.range(0.1f, 0.3f) + float(l) * 0.1f;
        case Difficulty::Easy: return random.range(0.3f, 0.6f) + float(l) * 0.15f;
    }
    return 0.1f;
}

void Level_20_AI::Init() {
    if (initialised_) return;
    initialised_ = true;
    if (Level_20_Character* blue = _blueCharacter.get()) blue->moveSpeed *= speedFactor(currentDifficulty);
}

void Level_20_AI::SetTarget(Vec2 point) {
    Level_20_Character* blue = _blueCharacter.get();
    if (!blue) return;
    // A kinematic body isn't pushed by forces or collisions, so blue keeps to its line when it
    // meets red.
    if (Rigidbody2D* body = blue->_rb.get()) body->setBodyType(BodyType2D::Kinematic);
    // Until the delay is over _moveDir still holds the last round's heading, and fixedUpdate must
    // not walk along it.
    canMove = false;
    target = point;
    const Level_20* g = level.get();
    lastDelay_ = reactionDelay(currentDifficulty, g ? g->detonateCount : 0, random());
    schedule("SetDirection", lastDelay_, [this] { SetDirection(); });
}

void Level_20_AI::SetDirection() {
    const Level_20_Character* blue = _blueCharacter.get();
    if (!blue) return;
    // Measured when the delay ends, not when the target was given, so the heading starts from
    // where blue stands now.
    const Vec2 way = target - blue->position();
    // Already there (the same safe tile again): nothing to walk, and no direction to take.
    if (way.length() <= std::max(_error, 1e-6f)) {
        _moveDir = {};
        canMove = false;
        return;
    }
    _moveDir = way.normalized();
    // A heading of (0, -1) gives -90 + 90 = 0, so the unturned picture faces down; (0, 1) gives
    // 180.
    rotationAngle = std::atan2(_moveDir.y, _moveDir.x) * kRad2Deg + 90;
    canMove = true;
}

// Acts on the velocity at once instead of waiting for fixedUpdate. _moveDir outlives an arrival,
// so switching on again sets the old heading, and the next fixedUpdate measures the distance and
// stops blue if it is already there.
void Level_20_AI::CanMove(bool value) {
    canMove = value;
    Level_20_Character* blue = _blueCharacter.get();
    Rigidbody2D* body = blue ? blue->_rb.get() : nullptr;
    if (!body) return;
    body->setVelocity(value ? _moveDir * blue->moveSpeed : Vec2{});
}

void Level_20_AI::arrive() {
    Level_20_Character* blue = _blueCharacter.get();
    if (!blue) return;
    blue->transform().setPosition(target);
    // The target was written to the transform, while position() reads the body, so the two are
    // brought together before the distance is measured again.
    if (auto* physics = runtime().findSystem<PhysicsWorld2D>()) physics->syncTransforms();
    CanMove(false);
}

void Level_20_AI::fixedUpdate() {
    Level_20_Character* blue = _blueCharacter.get();
    Rigidbody2D* body = blue ? blue->_rb.get() : nullptr;
    const Level_20* g = level.get();
    if (!body || !g || !g->blueIsComputer()) return;
    body->setAngularVelocity(body->angularVelocity() * 0.5f);
    if (!canMove) return;
    if (g->over()) {
        body->setVelocity({0, 0});
        return;
    }
    const float dt = time().fixedDeltaTime;
    // Close enough, or near enough that the next step would carry it past: onto the target.
    const float left = Vec2::distance(blue->position(), target);
    // At speed 10 and a 0.02 s step blue covers 0.2, so with 0.15 left it is placed on the target
    // rather than stepping over it and walking on.
    if (left <= std::max(_error, blue->moveSpeed * dt)) {
        arrive();
        return;
    }
    body->setVelocity(_moveDir * blue->moveSpeed);
    if (GameObject* picture = blue->_base.get()) {
        Transform& t = picture->transform();
        const float now = t.rotationZ();
        // Brings the turn into -180 to 180: from 350 to 10 the plain difference is -340, but the
        // picture turns by 20.
        float turn = std::remainder(rotationAngle - now, 360.0f);
        t.setRotationZ(now + turn * std::clamp(blue->rotationSpeed * dt, 0.0f, 1.0f));
    }
}

void Level_20_AI::inspect(Inspector& out) const {
    ComputerPlayer::inspect(out);
    out.field("target", target).field("canMove", canMove).field("error", _error).field("lastDelay", lastDelay_);
}

}  // namespace fo::game
