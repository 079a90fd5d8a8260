#include "engine/effects/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/effects/crossed_moments.hpp"

namespace fo {

namespace {

constexpr int kCircleSegments = 8;

int verticesPerParticle(ParticleLook look) {
    switch (look) {
        case ParticleLook::Circle: return kCircleSegments * 3;
        case ParticleLook::Spark: return 3;
        default: return 6;
    }
}

// Unit directions for the little circles, computed once.
const Vec2* circleTable() {
    static const auto table = [] {
        std::vector<Vec2> t;
        for (int i = 0; i <= kCircleSegments; ++i) {
            float a = 2 * kPi * float(i) / kCircleSegments;
            t.push_back({std::cos(a), std::sin(a)});
        }
        return t;
    }();
    return table.data();
}

}  // namespace

void ParticleSystem::awake() {
    reservePool();
    if (settings.playOnAwake) play();
}

void ParticleSystem::reservePool() {
    // Clamped, as this may run before the settings are checked.
    const size_t n = size_t(std::clamp(settings.maxParticles, 1, ParticleSettings::kMaxParticlesCeiling));
    const size_t vertices = n * size_t(verticesPerParticle(settings.look));
    if (reservedFor_ == settings.maxParticles && vertices_.capacity() >= vertices) return;
    particles_.reserve(n);
    vertices_.reserve(vertices);
    colors_.reserve(vertices_.capacity());
    burstTimes_.reserve(8);
    reservedFor_ = settings.maxParticles;
}

void ParticleSystem::play() {
    settings.validate();
    faulted_ = false;
    reservePool();
    time_ = 0;
    rateCarry_ = 0;
    playing_ = emitting_ = true;
    freshStart_ = true;
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = emitting_ = false;
    if (clearParticles) clear();
}

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
    if (count < 0) throw std::invalid_argument("ParticleSystem::emit: negative count " + std::to_string(count));
    settings.validate();
    reservePool();
    spawn(count);
}

void ParticleSystem::update() {
    if (faulted_) return;
    try {
        settings.validate();
    } catch (const std::invalid_argument& ex) {
        // Settings changed to something impossible while running: say so once and go
        // quiet, rather than throwing the same error every frame.
        log().error("ParticleSystem on '" + gameObject().path() + "': " + ex.what());
        faulted_ = true;
        stop(true);
        return;
    }
    reservePool();
    const float dt = settings.unscaledTime ? time().unscaledDeltaTime : time().deltaTime;
    // Existing particles move first, so one born this frame starts exactly at the emitter.
    simulate(dt);
    if (emitting_) {
        double from = freshStart_ ? -1.0 : time_;
        freshStart_ = false;
        double to = time_ + dt;
        if (!settings.looping) to = std::min<double>(to, settings.duration);
        emitOver(from, to);
        time_ = time_ + dt;
        if (!settings.looping && time_ >= settings.duration) emitting_ = false;
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
    if (destroyWhenDone && !isAlive()) scene().destroy(gameObject());
}

void ParticleSystem::emitOver(double from, double to) {
    double span = to - std::max(from, 0.0);
    if (span > 0 && settings.rateOverTime > 0) {
        rateCarry_ += span * settings.rateOverTime;
        // The slack keeps 50 per second over exactly one second from rounding to 49.
        int n = int(std::floor(rateCarry_ + 1e-9));
        rateCarry_ -= n;
        spawn(n);
    }
    burstTimes_.clear();
    for (const ParticleBurst& b : settings.bursts) burstTimes_.push_back(b.time);
    forEachCrossedMoment(burstTimes_, from, to, settings.duration, settings.looping, [&](size_t i) {
        spawn(settings.bursts[i].count);
        return true;
    });
}

void ParticleSystem::simulate(float dt) {
    if (particles_.empty() || dt <= 0) return;
    Vec2 gravity{0, -kGravity * settings.gravityModifier};
    if (settings.space == SimulationSpace::Local) {
        // Gravity pulls down the screen whatever the object's rotation or scale.
        gravity = transform().worldMatrix().toAffine2().inverse().applyVector(gravity);
    }
    const float keep = std::max(0.0f, 1.0f - settings.drag * dt);
    // Compact in place, keeping birth order: a swap-remove would shuffle which particle
    // draws on top and make overlapping ones flicker.
    size_t out = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        particles_[out++] = p;
    }
    particles_.resize(out);
}

void ParticleSystem::spawn(int count) {
    const size_t room = size_t(settings.maxParticles) - std::min(particles_.size(), size_t(settings.maxParticles));
    const size_t n = std::min(size_t(std::max(count, 0)), room);
    if (n == 0) return;
    Random& rng = random();
    const bool world = settings.space == SimulationSpace::World;
    const Affine2 toWorld = world ? transform().worldMatrix().toAffine2() : Affine2{};
    for (size_t i = 0; i < n; ++i) {
        Vec2 pos, dir;
        switch (settings.shape) {
            case EmitterShape::Point: {
                float a = rng.range(0.0f, 2 * kPi);
                dir = {std::cos(a), std::sin(a)};
                break;
            }
            case EmitterShape::Circle: {
                float a = rng.range(0.0f, 2 * kPi);
                dir = {std::cos(a), std::sin(a)};
                // sqrt spreads births evenly over the disc's area, not bunched at its centre.
                pos = dir * (settings.radius * std::sqrt(rng.value()));
                break;
            }
            case EmitterShape::Cone: {
                // Where on the base a particle starts sets how far it leans, so the spray
                // fans out from the base the way a real nozzle's does.
                float u = rng.range(-1.0f, 1.0f);
                pos = {u * settings.radius, 0};
                dir = Vec2{0, 1}.rotated(-u * settings.coneAngle);
                break;
            }
        }
        Particle p;
        p.lifetime = settings.startLifetime.pick(rng);
        float speed = settings.startSpeed.pick(rng);
        p.size = settings.startSize.pick(rng);
        p.rotation = settings.startRotation.pick(rng);
        p.angularVelocity = settings.angularVelocity.pick(rng);
        p.color = settings.palette.empty()
                      ? settings.startColor
                      : settings.palette[size_t(rng.range(0, int(settings.palette.size())))];
        if (world) {
            pos = toWorld.apply(pos);
            dir = toWorld.applyVector(dir).normalized();
        }
        p.position = pos;
        p.velocity = dir * speed;
        particles_.push_back(p);
    }
}

void ParticleSystem::appendQuad(const Particle& p, float half, Color c) {
    Vec2 ux{half, 0}, uy{0, half};
    if (p.rotation != 0) {
        float r = p.rotation * kDeg2Rad, cs = std::cos(r) * half, sn = std::sin(r) * half;
        ux = {cs, sn};
        uy = {-sn, cs};
    }
    if (settings.look == ParticleLook::Spark) {
        // Corners a little further out than the square's half edge, so a spark reads as
        // about as big as a quad of the same size.
        constexpr float kReach = 1.2f, kSide = 0.866f * kReach, kBase = 0.5f * kReach;
        const Vec2 tri[3] = {p.position + uy * kReach, p.position - ux * kSide - uy * kBase,
                             p.position + ux * kSide - uy * kBase};
        for (const Vec2& v : tri) {
            vertices_.push_back(v);
            colors_.push_back(c);
        }
        return;
    }
    Vec2 a, b, cc, d;
    if (settings.look == ParticleLook::Diamond) {
        a = p.position - uy, b = p.position + ux, cc = p.position + uy, d = p.position - ux;
    } else {
        a = p.position - ux - uy, b = p.position + ux - uy, cc = p.position + ux + uy, d = p.position - ux + uy;
    }
    // Split along b-d: the software rasteriser turns an a-c split of an upright quad into
    // a rectangle fill, which it does more slowly than triangles at these sizes.
    const Vec2 tri[6] = {a, b, d, b, cc, d};
    for (const Vec2& v : tri) {
        vertices_.push_back(v);
        colors_.push_back(c);
    }
}

void ParticleSystem::appendCircle(const Particle& p, float half, Color c) {
    const Vec2* unit = circleTable();
    for (int i = 0; i < kCircleSegments; ++i) {
        vertices_.push_back(p.position);
        vertices_.push_back(p.position + unit[i] * half);
        vertices_.push_back(p.position + unit[i + 1] * half);
        for (int k = 0; k < 3; ++k) colors_.push_back(c);
    }
}

void ParticleSystem::draw(Painter& painter) {
    if (particles_.empty()) return;
    vertices_.clear();
    colors_.clear();
    const bool world = settings.space == SimulationSpace::World;
    const Affine2 saved = painter.transform();
    // Where particles land in pixels, so ones off screen cost nothing to draw.
    const Affine2 toPixels = world ? saved * transform().worldMatrix().toAffine2().inverse() : saved;
    const float pixelsPerUnit = std::max(Vec2{toPixels.a, toPixels.b}.length(), Vec2{toPixels.c, toPixels.d}.length());
    const Rect clip = painter.clipPixels();
    for (const Particle& p : particles_) {
        float life = p.age / p.lifetime;
        Color c = p.color * settings.colorOverLifetime.evaluate(life) * color;
        float half = 0.5f * p.size * settings.sizeOverLifetime.evaluate(life);
        if (c.a <= 0 || half <= 0) continue;
        const Vec2 at = toPixels.apply(p.position);
        const float reach = half * 1.5f * pixelsPerUnit;  // covers a rotated square or a spark
        if (at.x + reach < clip.x || at.y + reach < clip.y || at.x - reach > clip.x + clip.w ||
            at.y - reach > clip.y + clip.h)
            continue;
        if (settings.look == ParticleLook::Circle)
            appendCircle(p, half, c);
        else
            appendQuad(p, half, c);
    }
    if (vertices_.empty()) return;
    if (world) {
        // The scene renderer set camera x object; world particles need camera alone.
        painter.setTransform(toPixels);
        painter.fillTriangles(vertices_, colors_);
        painter.setTransform(saved);
    } else {
        painter.fillTriangles(vertices_, colors_);
    }
}

GameObject& ParticleSystem::spawnBurst(Scene& scene, Vec2 at, const ParticleSettings& preset, int sortingOrder) {
    preset.validate();
    if (preset.looping) throw std::invalid_argument("ParticleSystem::spawnBurst: the preset loops, so it would never end");
    bool emits = preset.rateOverTime > 0;
    for (const ParticleBurst& b : preset.bursts) emits = emits || b.count > 0;
    if (!emits) throw std::invalid_argument("ParticleSystem::spawnBurst: the preset emits no particles");
    GameObject& object = scene.createObject("Burst");
    object.transform().localPosition = Vec3{at, 0};
    ParticleSettings s = preset;
    s.playOnAwake = true;
    auto& ps = object.addComponent<ParticleSystem>(std::move(s));
    ps.destroyWhenDone = true;
    ps.sortingOrder = sortingOrder;
    return object;
}

void ParticleSystem::inspect(Inspector& out) const {
    out.field("playing", playing_).field("particles", particles_.size());
}

}  // namespace fo
