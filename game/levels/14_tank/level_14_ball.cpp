#include "game/levels/14_tank/level_14_ball.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/effects/particle_system.hpp"
#include "game/feedback/camera_shake.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/14_tank/level_14.hpp"
#include "game/levels/14_tank/level_14_tank.hpp"

namespace fo::game {

namespace {
constexpr const char* kTankTag = "Tank";
constexpr const char* kObstacleTag = "Obstacle";
constexpr const char* kBoundaryTag = "Boundary";
constexpr const char* kShellTag = "Ball";
}  // namespace

void Level_14_Ball::Fired(Vec2 dirPoint) {
    if (const Level_14* g = level.get())
        if (SoundManager* s = SoundManager::Instance(runtime())) s->PlayClip(g->fireClip, true);
    const Vec2 d = dirPoint - transform().position2D();
    // Its up axis along the way to the point; a point on the shell itself keeps its turn.
    if (d.sqrLength() > kEpsilon * kEpsilon) transform().setRotationZ(std::atan2(-d.x, d.y) * kRad2Deg);
    isFire = true;
    fly();
}

void Level_14_Ball::fly() {
    if (Rigidbody2D* body = rb.get()) body->setVelocity(transform().up().xy() * speed);
}

void Level_14_Ball::update() {
    if (!isFire || spent_) return;
    age_ += time().deltaTime;
    const Level_14* g = level.get();
    // However it got there (a wall's corner grazed between two steps), a shell past the walls
    // or one that met nothing for its whole life is dropped.
    if (age_ >= kLifetime || (g && !g->insideArena(transform().position2D()))) {
        vanish();
        return;
    }
    fly();
}

void Level_14_Ball::onTriggerEnter2D(Collider2D& other) {
    if (spent_ || !isFire) return;
    GameObject& o = other.gameObject();
    if (o.tag == kTankTag) {
        Level_14_Tank* tank = o.getComponentInParent<Level_14_Tank>();
        // Its own tank's hull and gun: the shell leaves through them.
        if (tank && tank == owner.get()) return;
        Strike(tank);
        return;
    }
    if (o.tag == kShellTag) {
        // Both shells go. The one heard second would never hear of it: the first is out of
        // the world by then.
        Level_14_Ball* shell = o.getComponent<Level_14_Ball>();
        Strike(nullptr);
        if (shell && shell != this) shell->Strike(nullptr);
        return;
    }
    if (o.tag == kObstacleTag || o.tag == kBoundaryTag) Strike(nullptr);
}

void Level_14_Ball::Strike(Level_14_Tank* tank) {
    if (spent_) return;
    Level_14* g = level.get();
    if (!g || g->over()) {
        vanish();
        return;
    }
    play(*g, tank != nullptr);
    SpawnHitParticles();
    if (tank) {
        if (ParticleSystem* smoke = tank->damageParticle.get()) smoke->settings.rateOverTime += 1;
        tank->Damage();
        if (CameraShake* shake = CameraShake::Instance(runtime())) shake->TriggerShake();
    }
    vanish();
}

void Level_14_Ball::play(const Level_14& game, bool struckTank) const {
    if (SoundManager* s = SoundManager::Instance(runtime()))
        s->PlayClip(struckTank ? game.hitTankClip : game.hitWallClip, true);
}

void Level_14_Ball::SpawnHitParticles() {
    if (hitParticles.bursts.empty()) return;
    ParticleSystem::spawnBurst(scene(), transform().position2D(), hitParticles);
}

void Level_14_Ball::vanish() {
    spent_ = true;
    isFire = false;
    if (Rigidbody2D* body = rb.get()) body->setVelocity({0, 0});
    scene().destroy(gameObject());
}

void Level_14_Ball::inspect(Inspector& out) const {
    out.field("isFire", isFire).field("speed", speed).field("age", age_).field("spent", spent_);
}

}  // namespace fo::game
