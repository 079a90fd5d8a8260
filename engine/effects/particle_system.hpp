// Particles: a pool of short-lived points born in bursts or at a steady rate, pulled by
// gravity, coloured and sized over their lives, all drawn in one triangle batch. The pool
// is sized once from maxParticles, so a running effect allocates nothing per particle.
#pragma once

#include <span>
#include <vector>

#include "engine/effects/particle_settings.hpp"
#include "engine/graphics/renderer2d.hpp"

namespace fo {

class ParticleSystem : public Renderer2D {
public:
    struct Particle {
        Vec2 position;  // local or world units, by the simulation space
        Vec2 velocity;
        float age = 0, lifetime = 1;
        float size = 0.2f;
        float rotation = 0, angularVelocity = 0;  // degrees, degrees per second
        Color color;
    };

    // Standard gravity, metres per second squared; gravityModifier scales it.
    static constexpr float kGravity = 9.81f;

    explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    ParticleSettings settings;
    // When set, the object goes once the system has finished and its last particle died.
    bool destroyWhenDone = false;

    // Starts the timeline from its beginning (live particles carry on). Throws
    // std::invalid_argument when the settings are wrong.
    void play();
    // No more emission; live particles finish their lives unless cleared.
    void stop(bool clearParticles = false);
    // Removes every live particle at once.
    void clear();
    // Emits `count` particles now, playing or not.
    void emit(int count);

    // Playing until stopped; a one-shot system stays playing until its last particle died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }
    std::span<const Particle> particles() const { return particles_; }
    // Seconds since play() began the timeline, across loops.
    double systemTime() const { return time_; }
    // Particles the pool has room for; flat while an effect runs.
    size_t poolCapacity() const { return particles_.capacity(); }

    // A one-shot effect at `at` (hits, confetti) on an object of its own that destroys itself
    // when done, drawn above the usual table pieces. The preset must not loop and must emit
    // something; std::invalid_argument otherwise.
    static GameObject& spawnBurst(Scene& scene, Vec2 at, const ParticleSettings& preset, int sortingOrder = 100);

    void awake() override;
    void update() override;
    void draw(Painter& painter) override;
    void inspect(Inspector& out) const override;

private:
    void reservePool();
    void simulate(float dt);
    void spawn(int count);
    void emitOver(double from, double to);
    void appendQuad(const Particle& p, float half, Color c);
    void appendCircle(const Particle& p, float half, Color c);

    std::vector<Particle> particles_;
    std::vector<Vec2> vertices_;
    std::vector<Color> colors_;
    std::vector<float> burstTimes_;
    int reservedFor_ = 0;
    double time_ = 0;
    double rateCarry_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool freshStart_ = false;  // the next window includes moment 0, so a burst at 0 fires
    bool faulted_ = false;     // bad settings met mid-run: reported once, then idle until play()
};

}  // namespace fo
