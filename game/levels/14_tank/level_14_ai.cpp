/*
 * Plays blue's side for the computer. fixedUpdate keeps the gun on red and steers by
 * `makeMovement`, which MakeMove and OffMovement switch; while it is false, flank takes over after
 * a spell of standing. Shooting runs beside this as a routine of its own and tells the tank to
 * fire. ResetForMatch puts back the driving state only and leaves a running Shooting alone.
 */
#include "game/levels/14_tank/level_14_ai.hpp"

#include "engine/core/game_object.hpp"
#include "game/kit/gated_input.hpp"
#include "game/levels/14_tank/level_14.hpp"
#include "game/levels/14_tank/level_14_tank.hpp"
#include "game/levels/14_tank/tank_aim.hpp"

namespace fo::game {

float Level_14_AI::shotInterval(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return 0.7f;
        case Difficulty::Medium: return 0.35f;
        case Difficulty::Hard: return 0.18f;
    }
    return 0.7f;
}

float Level_14_AI::driveSpeed(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return 1.0f;
        case Difficulty::Medium: return 1.5f;
        case Difficulty::Hard: return 2.5f;
    }
    return 1.0f;
}

bool Level_14_AI::over() const {
    const Level_14* g = level.get();
    // A level that is gone counts as decided, so the firing loop ends.
    return !g || g->over();
}

// The interval is read once, here; a later change of difficulty does not reach a routine already
// running.
void Level_14_AI::MakeShootingOn() { play(Shooting(shotInterval(currentDifficulty))); }

Routine Level_14_AI::Shooting(float wait) {
    while (true) {
        co_await fo::wait(wait);
        // Nothing fires once the match is decided.
        if (over()) co_return;
        if (Level_14_Tank* t = myTank.get()) t->SpawnFireBall();
    }
}

void Level_14_AI::MakeMove() {
    moveSpeed = driveSpeed(currentDifficulty);
    makeMovement = true;
}

void Level_14_AI::OffMovement() { makeMovement = false; }

void Level_14_AI::ResetForMatch() {
    makeMovement = false;
    moveSpeed = 2;
    standing_ = 0;
    flankSide_ = 1;
}

bool Level_14_AI::flank(Rigidbody2D& body, Level_14_Tank& me, float step) {
    standing_ += step;
    if (standing_ < kRestlessAfter) return false;
    // At 9 s the side flips and the count falls back to 3, not 0, so the next leg starts at once
    // and lasts 6 s: x = 2, then -2, then 2 again.
    if (standing_ >= kRestlessAfter * 3) {
        flankSide_ = -flankSide_;
        standing_ = kRestlessAfter;
    }
    const Vec2 from = body.position(), to{flankSide_ * kFlankX, from.y};
    // Near enough counts as arrived, and false makes fixedUpdate stop the tank. It also keeps a
    // zero vector from normalized() below.
    if (Vec2::distance(from, to) < 0.1f) return false;
    const Vec2 way = (to - from).normalized();
    body.setVelocity(way * driveSpeed(currentDifficulty));
    if (GameObject* hull = me.baseTank.get()) hull->transform().setRotationZ(tank_aim::computerGunAngle(way));
    return true;
}

void Level_14_AI::fixedUpdate() {
    Level_14* g = level.get();
    Level_14_Tank* me = myTank.get();
    Rigidbody2D* body = me ? me->rb.get() : nullptr;
    if (!g || !body) return;
    // The decision stops the tank whatever screen has closed the gate meanwhile.
    if (g->over()) {
        body->setVelocity({0, 0});
        return;
    }
    if (!inputGateOpen(runtime()) || !g->blueIsComputer()) return;
    const Level_14_Tank* red = g->redTank.get();
    if (!red) return;
    const Vec2 from = body->position(), target = red->position();
    const float angle = tank_aim::computerGunAngle(target - from);
    if (GameObject* gun = me->gunTank.get()) gun->transform().setRotationZ(angle);
    if (!makeMovement) {
        if (!flank(*body, *me, time().fixedDeltaTime)) body->setVelocity({0, 0});
        return;
    }
    // Driving clears the count, so flanking needs 3 s of standing afresh.
    standing_ = 0;
    if (GameObject* hull = me->baseTank.get()) hull->transform().setRotationZ(angle);
    body->setVelocity(tank_aim::computerVelocity(from, target, moveSpeed, kKeepDistance));
}

void Level_14_AI::inspect(Inspector& out) const {
    ComputerPlayer::inspect(out);
    out.field("makeMovement", makeMovement).field("moveSpeed", moveSpeed);
}

}  // namespace fo::game
