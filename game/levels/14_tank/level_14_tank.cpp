/*
 * Turns one side's keys and sticks into a drive push and an aim push each frame, and spends them
 * in the fixed step as body velocity, hull and turret turns, and shells. The two loops share the
 * cooldown: update() runs it down, aimAndFire() tests and refills it. The computer's tank gets
 * zero pushes and leaves the fixed step at once; here only its driving time is counted down, and
 * its shots enter through SpawnFireBall(). Both ways of firing meet in MakeShell() and PulseGun().
 */
#include "game/levels/14_tank/level_14_tank.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tweens.hpp"
#include "game/kit/gated_input.hpp"
#include "game/levels/14_tank/level_14.hpp"
#include "game/levels/14_tank/level_14_ball.hpp"
#include "game/levels/14_tank/tank_aim.hpp"

namespace fo::game {

namespace {
constexpr float kPulseScale = 1.1f;
// One way only: out and back take 0.2 s, as long as kShotCooldown.
constexpr float kPulseTime = 0.1f;

bool deflected(Vec2 axes) { return axes.x != 0 || axes.y != 0; }
}  // namespace

// isRedTank must be set before this runs, because the key side is taken from it here.
void Level_14_Tank::awake() {
    keys_.setRed(isRedTank);
    if (!rb) rb = Handle<Rigidbody2D>(gameObject().getComponent<Rigidbody2D>());
}

Vec2 Level_14_Tank::position() const {
    const Rigidbody2D* body = rb.get();
    return body ? body->position() : transform().position2D();
}

float Level_14_Tank::gunAngle() const {
    const GameObject* g = gunTank.get();
    return g ? g->transform().rotationZ() : 0.0f;
}

float Level_14_Tank::hullAngle() const {
    const GameObject* g = baseTank.get();
    return g ? g->transform().rotationZ() : 0.0f;
}

bool Level_14_Tank::inGameOver() const {
    const Level_14* g = level.get();
    return !g || g->over();
}

bool Level_14_Tank::playerDrives() const {
    const Level_14* g = level.get();
    return g && (isRedTank || g->blueIsPlayer());
}

bool Level_14_Tank::computerDrives() const {
    const Level_14* g = level.get();
    return g && !isRedTank && g->blueIsComputer();
}

// --- Reading the side's controls ----------------------------------------------------------------

void Level_14_Tank::readControls() {
    // The keys are asked every frame, whoever drives, so a key held meanwhile never carries over.
    Runtime& rt = runtime();
    const Vec2 keys = keys_.direction(rt);
    const bool fire = keys_.held(rt, SideControl::Button);
    const bool turnGun = keys_.held(rt, SideControl::Second);
    if (!playerDrives()) {
        drive_ = gun_ = {};
        return;
    }
    // Second held with no direction pressed leaves keysAim false, so the button can still fire
    // along the barrel while the tank stands.
    const bool keysAim = turnGun && deflected(keys);
    Vec2 keyDrive = turnGun ? Vec2{} : keys;
    Vec2 keyGun;
    if (keysAim) keyGun = keys;
    else if (fire) keyGun = tank_aim::barrelDirection(gunAngle(), isRedTank);
    // A thumb on a stick beats the keys.
    const Vec2 touchDrive = readStick(tankJoystick, rt), touchGun = readStick(gunJoystick, rt);
    // Drive and gun are chosen separately: a thumb on the drive stick leaves the keys in charge of
    // the gun.
    drive_ = deflected(touchDrive) ? touchDrive : keyDrive;
    gun_ = deflected(touchGun) ? touchGun : keyGun;
}

void Level_14_Tank::update() {
    readControls();
    if (inGameOver()) return;
    const float dt = clock().deltaTime;
    // The cooldown runs down only while the side aims.
    if (playerDrives() && deflected(gun_) && time > 0) time -= dt;
    if (computerDrives()) {
        Level_14_AI* ai = level.get()->aiController.get();
        // The offTime > 0 test limits OffMovement() to one call per countdown, until offTime is
        // refilled.
        if (ai && ai->makeMovement && offTime > 0) {
            offTime -= dt;
            if (offTime <= 0) ai->OffMovement();
        }
    }
}

// --- Driving, aiming and firing ---------------------------------------------------------------------

void Level_14_Tank::fixedUpdate() {
    // Leaves before touching the body: the zero drive_ of the computer's tank would otherwise stop
    // it at every step.
    if (!playerDrives()) return;
    Rigidbody2D* body = rb.get();
    if (!body) return;
    if (inGameOver()) {
        // The body would keep its last velocity if this only returned.
        body->setVelocity({0, 0});
        return;
    }
    // Behind a blocking panel both sticks read as at rest.
    if (!inputGateOpen(runtime())) {
        body->setVelocity({0, 0});
        return;
    }
    const float step = clock().fixedDeltaTime;
    drive(*body, step);
    aimAndFire(step);
}

void Level_14_Tank::drive(Rigidbody2D& body, float step) {
    if (!deflected(drive_)) {
        body.setVelocity({0, 0});
        return;
    }
    // Speed follows how far the stick is pushed: a push of 0.5 at movementSpeed 5 gives 2.5 units
    // per second.
    body.setVelocity(drive_ * movementSpeed);
    turnToward(baseTank, tank_aim::hullAngle(drive_), step * rotSpeed);
}

void Level_14_Tank::aimAndFire(float step) {
    if (!deflected(gun_)) return;
    turnToward(gunTank, tank_aim::gunAngle(gun_, isRedTank), step * rotSpeed);
    // Fired once the cooldown is spent: a cooldown run down to exactly 0 counts.
    if (time > 0) return;
    Level_14* g = level.get();
    if (isRedTank && g && g->blueIsComputer()) {
        // Set anew rather than added to, so quick red shots never bank more than 3 s of driving.
        if (Level_14_Tank* blue = g->blueTank.get()) blue->offTime = kDriveAfterRedShot;
        if (Level_14_AI* ai = g->aiController.get()) ai->MakeMove();
    }
    MakeShell();
    PulseGun();
    // Refilled even when MakeShell() returned null, so missing parts are tried again after a
    // cooldown and not at each step.
    time = kShotCooldown;
}

// Covers a fraction of the remaining angle, so the turn slows as it closes in. With factor 0.1 a
// gap of 90 degrees becomes 81, then 72.9; the cap at 1 makes a long step land on the target.
void Level_14_Tank::turnToward(Handle<GameObject>& part, float degrees, float factor) {
    GameObject* g = part.get();
    if (!g) return;
    Transform& t = g->transform();
    t.setRotation(Quat::slerp(t.rotation(), Quat::axisAngle({0, 0, 1}, degrees), std::min(factor, 1.0f)));
}

void Level_14_Tank::SpawnFireBall() {
    MakeShell();
    PulseGun();
}

Level_14_Ball* Level_14_Tank::MakeShell() {
    GameObject* parent = ballsParent.get();
    const GameObject* muzzle = ballPoint.get();
    const GameObject* ahead = NextPoint.get();
    if (!ball || !parent || !muzzle || !ahead) {
        log().debug("Level_14_Tank: no shell, muzzle or aim point to fire with");
        return nullptr;
    }
    Level_14_Ball* shell = ball(*parent, muzzle->transform().position2D(), gunAngle());
    if (!shell) return nullptr;
    shell->level = level;
    shell->owner = Handle<Level_14_Tank>(this);
    shell->Fired(ahead->transform().position2D());
    ++shotsFired;
    return shell;
}

void Level_14_Tank::PulseGun() {
    GameObject* g = gunSprite.get();
    if (!g) return;
    // Shots closer together than a pulse start it afresh rather than stacking two.
    tween::killTweensOf(*g);
    // A pulse killed halfway leaves the scale between 1 and 1.1; the new one has to start from 1.
    g->transform().localScale = Vec3{1, 1, 1};
    Handle<GameObject> sprite = g->handle();
    tween::scaleTo(*g, kPulseScale, kPulseTime).setLoops(2, LoopType::Yoyo).onComplete([sprite] {
        if (GameObject* s = sprite.get()) s->transform().localScale = Vec3{1, 1, 1};
    });
}

// --- Hits and the start of a match -------------------------------------------------------------

void Level_14_Tank::Damage() {
    if (Level_14* g = level.get()) g->LoseHitPoint(isRedTank);
}

void Level_14_Tank::stop() {
    if (Rigidbody2D* body = rb.get()) body->setVelocity({0, 0});
}

void Level_14_Tank::ResetForMatch() {
    transform().setPosition(Vec3{startPosition, transform().position().z});
    // position() reads the body, so the move made on the transform is passed to physics at once.
    if (auto* physics = runtime().findSystem<PhysicsWorld2D>()) physics->syncTransforms();
    stop();
    for (Handle<GameObject>* part : {&baseTank, &gunTank})
        if (GameObject* g = part->get()) g->transform().setLocalRotationZ(0);
    if (GameObject* g = gunSprite.get()) {
        tween::killTweensOf(*g);
        g->transform().localScale = Vec3{1, 1, 1};
    }
    if (ParticleSystem* smoke = damageParticle.get()) {
        smoke->settings.rateOverTime = 0;
        smoke->clear();
    }
    time = startTime;
    offTime = startOffTime;
    shotsFired = 0;
    // A fixed step may come before the next readControls(), and would otherwise act on the last
    // match's push.
    drive_ = gun_ = {};
    keys_.forget();
}

void Level_14_Tank::inspect(Inspector& out) const {
    out.field("isRedTank", isRedTank)
        .field("time", time)
        .field("offTime", offTime)
        .field("shotsFired", shotsFired)
        .field("hullAngle", hullAngle())
        .field("gunAngle", gunAngle())
        .field("drive", drive_)
        .field("aim", gun_);
}

}  // namespace fo::game
