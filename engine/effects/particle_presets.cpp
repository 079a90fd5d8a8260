/*
 * Builds settings for two one-shot effects as plain values, with no state kept between calls. Each
 * puts its whole output in a single burst at time 0 and turns the steady rate off, so the
 * lifetimes decide how long the effect stays visible.
 */
#include "engine/effects/particle_presets.hpp"

#include <algorithm>

namespace fo::particle_presets {

ParticleSettings hit(Color color, int count) {
    ParticleSettings s;
    s.duration = 0.1f;
    s.looping = false;
    s.rateOverTime = 0;
    s.bursts = {{0, count}};
    // Spawning stops at maxParticles, so it must match the burst or some sparks are lost. The
    // floor of 1 is there because validation refuses a pool of 0.
    s.maxParticles = std::max(count, 1);
    s.shape = EmitterShape::Point;
    s.startLifetime = {0.25f, 0.45f};
    s.startSpeed = {3, 6};
    s.startSize = {0.16f, 0.3f};
    s.startColor = color;
    s.drag = 3;
    s.look = ParticleLook::Diamond;
    s.startRotation = {0, 90};
    // These keys multiply the start colour, so white keeps the caller's colour and only alpha
    // changes.
    s.colorOverLifetime = {{0, Colors::white}, {1, Colors::white.withAlpha(0)}};
    s.sizeOverLifetime = {{0, 1}, {1, 0.3f}};
    return s;
}

ParticleSettings confetti(int count) {
    ParticleSettings s;
    s.duration = 0.1f;
    s.looping = false;
    s.rateOverTime = 0;
    s.bursts = {{0, count}};
    s.maxParticles = std::max(count, 1);
    s.shape = EmitterShape::Cone;
    s.coneAngle = 40;
    s.radius = 0.3f;
    s.startLifetime = {1.2f, 2.0f};
    s.startSpeed = {5, 9};
    s.startSize = {0.15f, 0.28f};
    s.startRotation = {0, 360};
    s.angularVelocity = {-360, 360};
    s.gravityModifier = 0.8f;
    s.drag = 0.6f;
    s.palette = {Colors::red, Colors::blue, Colors::yellow, Colors::green, Colors::white};
    // Full strength until 80% of life: a piece living 2 s starts to fade at 1.6 s.
    s.colorOverLifetime = {{0, Colors::white}, {0.8f, Colors::white}, {1, Colors::white.withAlpha(0)}};
    return s;
}

}  // namespace fo::particle_presets
