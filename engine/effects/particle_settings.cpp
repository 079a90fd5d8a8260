/*
 * Checks a whole set of particle settings and picks per-particle values from their ranges.
 * Validation stops at the first bad setting by throwing, so later checks can lean on earlier ones,
 * as the burst check does on a finite, positive duration. The particle system runs it on play, on
 * emit and in each update until a fault, so the passing path should stay cheap.
 */
#include "engine/effects/particle_settings.hpp"

#include <cmath>
#include <stdexcept>

#include "engine/core/random.hpp"

namespace fo {

// A fixed value draws nothing from the generator, so it leaves the random sequence for later picks
// untouched.
float FloatRange::pick(Random& random) const { return min == max ? min : random.range(min, max); }

namespace {

void requireRange(const FloatRange& r, const char* name, bool positive) {
    if (!std::isfinite(r.min) || !std::isfinite(r.max))
        throw std::invalid_argument(std::string("particle settings: ") + name + " is not a finite number");
    // Testing the smaller bound covers ranges written backwards: {3, -1} is refused for its -1.
    if (positive ? r.smallest() <= 0 : r.smallest() < 0)
        throw std::invalid_argument(std::string("particle settings: ") + name + " must be " +
                                    (positive ? "above zero" : "zero or more") + ", got " +
                                    std::to_string(r.smallest()));
}

}  // namespace

void ParticleSettings::validate() const {
    auto fail = [](const std::string& what) { throw std::invalid_argument("particle settings: " + what); };
    if (!std::isfinite(duration) || duration <= 0) fail("duration " + std::to_string(duration) + " is not positive");
    if (maxParticles <= 0 || maxParticles > kMaxParticlesCeiling)
        fail("maxParticles " + std::to_string(maxParticles) + " is outside 1.." + std::to_string(kMaxParticlesCeiling));
    // Lifetime must be above zero because drawing divides age by it, and a newborn particle would
    // give 0/0. Speed and size may be zero.
    requireRange(startLifetime, "startLifetime", true);
    requireRange(startSpeed, "startSpeed", false);
    requireRange(startSize, "startSize", false);
    // Only finiteness matters here, since negative angles and spins just turn the other way.
    if (!std::isfinite(startRotation.min) || !std::isfinite(startRotation.max) || !std::isfinite(angularVelocity.min) ||
        !std::isfinite(angularVelocity.max))
        fail("a rotation setting is not a finite number");
    if (!std::isfinite(gravityModifier)) fail("gravityModifier is not a finite number");
    if (!std::isfinite(drag) || drag < 0) fail("drag must be zero or more");
    if (!std::isfinite(rateOverTime) || rateOverTime < 0) fail("rateOverTime must be zero or more");
    for (const ParticleBurst& b : bursts) {
        // A burst exactly at the duration is allowed: the one-shot timeline is clamped to that
        // time and its window includes the end, so the burst still fires.
        if (!std::isfinite(b.time) || b.time < 0 || b.time > duration)
            fail("a burst at " + std::to_string(b.time) + " s is outside the duration");
        if (b.count < 0) fail("a burst has a negative count");
    }
    if (!std::isfinite(radius) || radius < 0) fail("radius must be zero or more");
    if (!std::isfinite(coneAngle) || coneAngle < 0 || coneAngle > 180) fail("coneAngle must be within 0..180");
    colorOverLifetime.validate("particle settings: colorOverLifetime");
    sizeOverLifetime.validate("particle settings: sizeOverLifetime");
}

}  // namespace fo
