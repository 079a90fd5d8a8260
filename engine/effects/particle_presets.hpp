// Ready-made one-shot effects for ParticleSystem::spawnBurst.
#pragma once

#include "engine/effects/particle_settings.hpp"

namespace fo::particle_presets {

// A quick spray of sparks in `color` that fades and shrinks: a puck hitting a wall, a tap.
ParticleSettings hit(Color color, int count = 16);
// A shower of paper bits in the game's colours that falls and tumbles: a round won.
ParticleSettings confetti(int count = 80);

}  // namespace fo::particle_presets
