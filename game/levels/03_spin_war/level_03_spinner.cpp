/*
 * Runs one top through a match. Each frame update samples the side's controls into axes_ and
 * advances the spin and the shrink; each physics step fixedUpdate turns the latest axes_, or a
 * drift when they are zero, into the body's velocity. Two flags overrule that: isCol leaves the
 * body to the physics while a knock plays out, and isDead holds it at zero. Touching the boundary
 * starts a chain of delayed calls, from DeathEffect through Point to ReSpawn, and both delayed
 * steps check again that the match is still on.
 */
#include "game/levels/03_spin_war/level_03_spinner.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/effects/particle_presets.hpp"
#include "engine/effects/particle_system.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/kit/gated_input.hpp"
#include "game/levels/03_spin_war/level_03.hpp"
#include "game/levels/03_spin_war/spin_rules.hpp"

namespace fo::game {

namespace {
constexpr const char* kSpinnerTag = "Spinner";
constexpr const char* kBoundaryTag = "Boundary";
constexpr float kSmallestLook = 0.01f;
}  // namespace

void Level_03_Spinner::awake() {
    keys_.setRed(isRed);
    if (!rb) rb = Handle<Rigidbody2D>(gameObject().getComponent<Rigidbody2D>());
}

Vec2 Level_03_Spinner::position() const { return transform().position2D(); }

// A top without a level counts as being in a finished match, so it stands still and ignores
// meetings and the boundary.
bool Level_03_Spinner::inGameOver() const {
    const Level_03* g = level.get();
    return !g || g->currentState == GameState::GameOver;
}

bool Level_03_Spinner::computerSteers() const {
    const Level_03* g = level.get();
    return !isRed && g && g->playsComputer();
}

// Falls linearly with the time out: 0.25 s after going out it gives 0.75. The clamp matters
// because outFor_ keeps growing past kShrinkTime until ReSpawn sets it negative again.
float Level_03_Spinner::lookScale() const {
    if (outFor_ < 0) return 1;
    return std::max(0.0f, 1 - outFor_ / kShrinkTime);
}

// --- Reading the side's controls ----------------------------------------------------------------

Vec2 Level_03_Spinner::readAxes() {
    // The keys are asked every frame, whoever steers, so a held key never carries over.
    const Vec2 keys = keys_.direction(runtime());
    // Zero axes keep isJoystickControl() false for the computer's top, which sends it down the
    // idle path in stepVelocity and makes it count as unsteered in a knock-back.
    if (computerSteers()) return {0, 0};
    Vec2 a = readStick(joystick, runtime());
    if (a.sqrLength() == 0) a = keys;
    // Two keys at once lean no further than one.
    if (a.sqrLength() > 1) a = a * (1 / a.length());
    return a;
}

void Level_03_Spinner::update() {
    axes_ = readAxes();
    const float dt = time().deltaTime;
    if (outFor_ >= 0) outFor_ += dt;
    // The turn slows with the shrink: at 720 degrees per second a 0.02 s frame turns 14.4 degrees
    // in play and 7.2 at half size. fmod keeps the angle from growing without limit.
    spin_ = std::fmod(spin_ - spinDegreesPerSecond * dt * lookScale(), 360.0f);
    if (GameObject* l = look.get()) {
        // Gone once shrunk away, rather than drawn at no size at all.
        const float s = lookScale();
        l->setActive(s > 0);
        // The floor keeps the scale above zero even in the frame that hides the look.
        l->transform().localScale = Vec3{std::max(s, kSmallestLook), std::max(s, kSmallestLook), 1};
        l->transform().setLocalRotationZ(spin_);
    }
}

// --- Moving ---------------------------------------------------------------------------------------

Vec2 Level_03_Spinner::idleVelocity(float step) const {
    const Level_03* g = level.get();
    const Level_03_Spinner* other = otherSpinner.get();
    const Vec2 centre = g ? g->target() : Vec2{0, 0};
    const bool otherOut = other && other->isDead;
    // With the other top out there is nobody to chase, so the computer's top heads for the centre
    // too. The raw offset makes speed follow distance: at speed 25 and a 0.02 s step, 2 units away
    // gives 1 where the unit vector would give 0.5.
    if (otherOut) return spin_rules::drift(position(), centre, idleMovementSpeed, step, true);
    const Vec2 goal = computerSteers() && other ? other->position() : centre;
    return spin_rules::drift(position(), goal, idleMovementSpeed, step, false);
}

// The order counts: a top that goes out during a knock is both isCol and isDead, and must be held
// at zero rather than left flying.
std::optional<Vec2> Level_03_Spinner::stepVelocity(float step) const {
    if (inGameOver() || isDead) return Vec2{0, 0};
    if (isCol) return std::nullopt;
    return isJoystickControl() ? spin_rules::steered(axes_, movementSpeed, step) : idleVelocity(step);
}

void Level_03_Spinner::fixedUpdate() {
    Rigidbody2D* body = rb.get();
    if (!body) return;
    // An empty result must not become a zero velocity, or the knock would be wiped out at the next
    // physics step.
    if (auto v = stepVelocity(time().fixedDeltaTime)) body->setVelocity(*v);
}

void Level_03_Spinner::stop() {
    if (Rigidbody2D* body = rb.get()) body->setVelocity({0, 0});
}

// --- Meetings -------------------------------------------------------------------------------------

void Level_03_Spinner::onCollisionEnter2D(const Collision2D& collision) {
    if (!collision.gameObject || collision.gameObject->tag != kSpinnerTag) return;
    Level_03_Spinner* other = otherSpinner.get();
    // While isCol is set further contacts are ignored, so a meeting gives one knock and starts one
    // timer.
    if (isDead || isCol || !other || inGameOver()) return;
    isCol = true;
    // Clears the approach speed first, so the knock does not have to work against it.
    stop();
    const Vec2 n = spin_rules::pushApart(position(), other->position(), isRed);
    ParticleSystem::spawnBurst(scene(), (position() + other->position()) * 0.5f, particle_presets::hit(sparkColor, 12));
    playHitSound();
    // Each top works out only its own knock, from both sides' axes. With forces 300 and 600, an
    // idle red hit by a steered blue takes 600 while blue takes 300.
    const float force = spin_rules::knockBack(isJoystickControl(), other->isJoystickControl(), simpleForce, joystickForce);
    lastKnock = n * force;
    if (Rigidbody2D* body = rb.get()) body->addForce(lastKnock);
    invoke("OffCollision", kKnockTime, [this] { OffCollision(); });
}

void Level_03_Spinner::playHitSound() {
    Level_03* g = level.get();
    if (!g || !inputGateOpen(runtime())) return;
    const SoundClip* clip = g->hitClip();
    if (!clip) return;
    if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(*clip, true);
}

void Level_03_Spinner::OffCollision() { isCol = false; }

// --- Out of the arena -------------------------------------------------------------------------------

void Level_03_Spinner::onTriggerEnter2D(Collider2D& other) {
    // isCol is not tested here: a top knocked over the ring is out like any other. The isDead test
    // keeps a second touch from scoring twice.
    if (other.gameObject().tag != kBoundaryTag || isDead || inGameOver()) return;
    isDead = true;
    stop();
    DeathEffect();
}

void Level_03_Spinner::DeathEffect() {
    // Out of play at once: nothing meets a top that is shrinking away.
    setColliders(false);
    showTrail(false);
    outFor_ = 0;
    invoke("Point", kShrinkTime, [this] { Point(); });
}

void Level_03_Spinner::Point() {
    Level_03* g = level.get();
    // A top that went out just before the deciding point shrinks away for nothing.
    if (!g || inGameOver()) return;
    g->Score(!isRed);
    // Queued even when this point decides the match; ReSpawn then finds the match over and leaves
    // the top out.
    invoke("ReSpawn", kRespawnWait, [this] { ReSpawn(); });
}

void Level_03_Spinner::ReSpawn() {
    if (inGameOver()) return;
    const Level_03* g = level.get();
    transform().setPosition(Vec3{g ? g->target() : Vec2{0, 0}, 0});
    transform().localScale = Vec3{1, 1, 1};
    // The transform was moved directly, so the physics is brought up to date before the colliders
    // come back on.
    if (auto* physics = runtime().findSystem<PhysicsWorld2D>()) physics->syncTransforms();
    stop();
    isCol = false;
    isDead = false;
    outFor_ = -1;
    setColliders(true);
    showTrail(true);
}

void Level_03_Spinner::ResetForMatch() {
    transform().setPosition(Vec3{startPosition, 0});
    if (auto* physics = runtime().findSystem<PhysicsWorld2D>()) physics->syncTransforms();
    stop();
    isCol = isDead = false;
    outFor_ = -1;
    lastKnock = {};
    // Restores this top's own defaults, which carry the computer's difficulty values once those
    // have been set.
    idleMovementSpeed = defaultIdleMovementSpeed;
    simpleForce = defaultSimpleForce;
    setColliders(true);
    showTrail(true);
    keys_.forget();
}

void Level_03_Spinner::setColliders(bool on) {
    std::vector<Collider2D*> colliders;
    gameObject().getComponentsInChildren<Collider2D>(colliders, true);
    for (Collider2D* c : colliders) c->setEnabled(on);
}

void Level_03_Spinner::showTrail(bool on) {
    TrailRenderer* t = tr.get();
    if (!t) return;
    // Cleared both ways, so a top coming back draws no streak from the ring to the centre.
    t->clear();
    t->emitting = on;
}

void Level_03_Spinner::inspect(Inspector& out) const {
    out.field("isRed", isRed)
        .field("isCol", isCol)
        .field("isDead", isDead)
        .field("idleMovementSpeed", idleMovementSpeed)
        .field("simpleForce", simpleForce)
        .field("lastKnock", lastKnock)
        .field("lookScale", lookScale());
}

}  // namespace fo::game
