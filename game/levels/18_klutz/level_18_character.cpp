/*
 * Moves one runner by setting its body's velocity, swaps its pictures to match, and settles the
 * match when a runner is shot or gets through. On a fixed step a stick or key reading becomes a
 * velocity and goes to the body through Drive; the computer's runner skips that step and is driven
 * from outside. Both endings meet in the loser's ShootMe: a win marks the winner, then shoots the
 * other, and that call reports the result. isDead and isWin close a runner to further endings
 * until ResetForMatch clears them.
 */
#include "game/levels/18_klutz/level_18_character.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/time.hpp"
#include "engine/effects/particle_presets.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/tween/tweens.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/gated_input.hpp"
#include "game/levels/18_klutz/level_18.hpp"
#include "game/match/ui_manager.hpp"

namespace fo::game {

namespace {
// These must equal the tags the scene builder puts on the finish line and the edge triggers; a
// trigger with another tag is ignored.
constexpr const char* kFinishTag = "Finish";
constexpr const char* kTopTag = "TopTrigger";
constexpr const char* kBottomTag = "BottomTrigger";
}  // namespace

Vec2 Level_18_Character::velocityFor(Vec2 axes, float speed) {
    // A downward part is dropped, not turned sideways: (0.6, -0.8) at speed 5 gives (3, 0).
    return {axes.x * speed, std::max(axes.y, 0.0f) * speed};
}

void Level_18_Character::awake() {
    keys_.setRed(isRedTank);
    if (!rb) rb = Handle<Rigidbody2D>(gameObject().getComponent<Rigidbody2D>());
}

bool Level_18_Character::matchOver() const {
    const Level_18* g = level.get();
    // A missing level counts as a match that is over, so the runner neither moves nor reacts to
    // triggers.
    return !g || g->gameOver();
}

bool Level_18_Character::computerSteers() const {
    const Level_18* g = level.get();
    return !isRedTank && g && g->playsComputer();
}

// --- Control --------------------------------------------------------------------------------

Vec2 Level_18_Character::readAxes() {
    // The keys are asked whoever steers, so a key held meanwhile never carries over.
    const Vec2 keys = keys_.direction(runtime());
    if (computerSteers()) return {0, 0};
    Vec2 a = readStick(joystick, runtime());
    if (a.sqrLength() == 0) a = keys;
    // A full diagonal (1, 1) is cut to about (0.71, 0.71), so it runs at 5 and not 7.07; a shorter
    // reading keeps its length and runs slower.
    if (a.sqrLength() > 1) a = a.normalized();
    return a;
}

Vec2 Level_18_Character::commandedVelocity() {
    if (isDead || isWin || matchOver()) return {0, 0};
    if (computerSteers()) {
        const Level_18* g = level.get();
        const Level_18_AI* ai = g ? g->aiController.get() : nullptr;
        return ai ? ai->stepVelocity() : Vec2{0, 0};
    }
    return velocityFor(readAxes(), movementSpeed);
}

void Level_18_Character::update() {
    // The side's keys are read every frame, so a hold is seen whole.
    keys_.direction(runtime());
    if (characterNumber != kRunning) return;
    strideClock_ += time().deltaTime;
    // The stride changes after 0.14 seconds: at 0.10 the quotient truncates to 0 and stride A
    // shows, at 0.20 to 1 and B shows, at 0.30 to 2 and A is back.
    const bool first = static_cast<int>(strideClock_ / kStrideTime) % 2 == 0;
    setActive(strideA, first);
    setActive(strideB, !first);
}

void Level_18_Character::fixedUpdate() {
    if (isDead || isWin || !level) return;
    if (computerSteers()) return;  // the computer drives this one
    Drive(commandedVelocity());
}

void Level_18_Character::Drive(Vec2 velocity) {
    // isMoving uses this limit too, so the picture and the robot's judgement agree; a speed at or
    // below it becomes exactly zero.
    const bool moving = velocity.length() > kStillEpsilon;
    ChangeCharacter(moving ? kRunning : kIdle);
    if (Rigidbody2D* body = rb.get()) body->setVelocity(moving ? velocity : Vec2{0, 0});
}

void Level_18_Character::stop() {
    if (Rigidbody2D* body = rb.get()) body->setVelocity({0, 0});
}

void Level_18_Character::lateUpdate() {
    // Red carries the view, after every frame's moves.
    if (!isRedTank) return;
    if (Level_18* g = level.get()) g->FollowView(position().y);
}

// --- Pictures -------------------------------------------------------------------------------

void Level_18_Character::ChangeCharacter(int type) {
    // Drive asks for a picture on each step, so a repeat must return here, or the stride clock
    // would keep restarting and the strides would not swap.
    if (type == characterNumber) return;
    setActive(idleCharacter, false);
    setActive(runCharacter, false);
    setActive(deadCharacter, false);
    const int shown = type == kDead ? kDead : (type == kRunning ? kRunning : kIdle);
    setActive(shown == kDead ? deadCharacter : (shown == kRunning ? runCharacter : idleCharacter), true);
    characterNumber = shown;
    strideClock_ = 0;
}

// --- Shot and won ---------------------------------------------------------------------------

void Level_18_Character::ShootMe() {
    // Keeps the result single: a winner can't be shot, and a runner isn't shot twice.
    if (isWin || isDead) return;
    Level_18* g = level.get();
    isDead = true;
    stop();
    // Only a computer match has a computer to hold back.
    if (g && g->playsComputer())
        if (Level_18_AI* ai = g->aiController.get()) ai->OffMovement();
    ChangeCharacter(kDead);
    ParticleSystem::spawnBurst(scene(), position(), particle_presets::hit(isRedTank ? style::kRedLight : style::kBlueLight, 18));
    if (g) {
        g->PlayClip(g->gunShootCLip);
        g->SilenceLoops();
    }
    if (Level_18_Character* other = otherCharacter.get()) {
        // The winner is marked and stopped before the result goes out, so both runners are closed
        // to later triggers and shots.
        other->isWin = true;
        other->ChangeCharacter(kIdle);
        other->stop();
    }
    if (g) g->CheckWinCondition(isRedTank ? Player::Player2 : Player::Player1);
}

void Level_18_Character::OnWin() {
    if (Level_18_Character* other = otherCharacter.get()) other->ShootMe();
}

void Level_18_Character::Win() {
    isWin = true;
    stop();
    ChangeCharacter(kIdle);
    OnWin();
}

void Level_18_Character::Hop() {
    // Over the line to the robot's feet in one jump, through whatever stands there.
    if (Rigidbody2D* body = rb.get()) body->setSimulated(false);
    const Vec2 from = position();
    const Vec2 to{from.x, finishHopY};
    const float height = hopHeight;
    hopProgress_ = 0;
    Level_18_Character* self = this;
    tween::to<float>(
        TweenTarget(static_cast<const Component&>(*this)), [self] { return self->hopProgress_; },
        [self, from, to, height](float t) {
            self->hopProgress_ = t;
            // The last part is an arc that is zero at both ends and hopHeight in the middle: from
            // y 22 to 24 with height 0.5, t 0.5 gives 23 + 0.5 = 23.5.
            const Vec2 p = Vec2::lerp(from, to, t) + Vec2{0, 4 * height * t * (1 - t)};
            self->transform().setPosition(Vec3{p, self->transform().position().z});
        },
        1.0f, std::max(hopTime, 0.01f))
        .setEase(Ease::Linear);
}

void Level_18_Character::onTriggerEnter2D(Collider2D& other) {
    if (isWin || isDead || matchOver()) return;
    const std::string& tag = other.gameObject().tag;
    if (tag == kFinishTag) {
        Win();
        Hop();
    } else if (tag == kTopTag) {
        Win();
    } else if (tag == kBottomTag) {
        ShootMe();
    }
}

void Level_18_Character::ResetForMatch() {
    // A hop still running would write its own position over the start line on its next step, so it
    // ends first.
    tween::killTweensOf(TweenTarget(static_cast<const Component&>(*this)));
    isDead = isWin = false;
    hopProgress_ = 0;
    transform().setPosition(Vec3{startPosition, transform().position().z});
    if (Rigidbody2D* body = rb.get()) {
        body->setSimulated(true);
        body->setVelocity({0, 0});
    }
    if (auto* physics = runtime().findSystem<PhysicsWorld2D>()) physics->syncTransforms();
    // Whatever picture shows, the idle one replaces it.
    characterNumber = -1;
    ChangeCharacter(kIdle);
    keys_.forget();
}

void Level_18_Character::inspect(Inspector& out) const {
    out.field("isRedTank", isRedTank)
        .field("isDead", isDead)
        .field("isWin", isWin)
        .field("characterNumber", characterNumber)
        .field("movementSpeed", movementSpeed);
}

}  // namespace fo::game
