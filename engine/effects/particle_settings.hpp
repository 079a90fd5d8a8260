// How a particle system looks and behaves, as a plain value: presets are just settings, and
// a burst helper can copy one onto a fresh object.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/effects/gradient.hpp"

namespace fo {

class Random;

// A value fixed, or picked uniformly between two bounds for each particle.
struct FloatRange {
    float min = 0, max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float v) : min(v), max(v) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
    float pick(Random& random) const;
    float largest() const { return min > max ? min : max; }
    float smallest() const { return min < max ? min : max; }
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle of the system's duration
    int count = 10;
};

enum class EmitterShape {
    Point,   // every direction from the object's origin
    Circle,  // anywhere in a disc of `radius`, flying outwards from its centre
    Cone,    // from a base `radius` wide either side, towards local +y, spreading by `coneAngle`
};

enum class SimulationSpace {
    Local,  // particles move with the object
    World,  // particles stay where they were born when the object moves
};

enum class ParticleLook {
    Quad,     // a square, two triangles
    Diamond,  // a square on its corner, two triangles
    Circle,   // an octagon, eight triangles: for big soft blobs, not for thousands
    Spark,    // one triangle: the cheapest, for dense sprays of small bits
};

struct ParticleSettings {
    // Enough for the busiest effect the games show, low enough to catch a unit slip.
    static constexpr int kMaxParticlesCeiling = 100000;

    // Timeline.
    float duration = 1;  // seconds of one cycle
    bool looping = true;
    bool playOnAwake = true;
    bool unscaledTime = false;  // keeps going while the game is paused

    // Each particle at birth.
    FloatRange startLifetime{1};
    FloatRange startSpeed{2};
    FloatRange startSize{0.2f};        // edge of the quad, or diameter
    FloatRange startRotation{0};       // degrees
    FloatRange angularVelocity{0};     // degrees per second
    Color startColor = Colors::white;
    std::vector<Color> palette;        // when not empty, each particle picks one of these instead

    // Forces and space.
    float gravityModifier = 0;  // times standard gravity, pulling towards world -y
    float drag = 0;             // fraction of speed lost per second
    SimulationSpace space = SimulationSpace::Local;
    int maxParticles = 500;

    // Emission.
    float rateOverTime = 10;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;

    // Shape.
    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    float coneAngle = 25;  // degrees either side of the cone's axis

    // Over each particle's life.
    ColorGradient colorOverLifetime;  // multiplies the start colour
    FloatCurve sizeOverLifetime;      // multiplies the start size

    ParticleLook look = ParticleLook::Quad;

    // Throws std::invalid_argument naming the setting that is wrong.
    void validate() const;
    // No particle can outlive this.
    float longestLifetime() const { return startLifetime.largest(); }
};

}  // namespace fo
