// What every car of the clash carries, found the same way on the players' cars and on the
// computer's: its exhaust as its first child, its damage overlay as its second; and the
// two things that happen to any car: a crash dents it, water sinks it.
#pragma once

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/effects/particle_system.hpp"

namespace fo::game::car_parts {

inline constexpr const char* kRedCarTag = "RedCar";
inline constexpr const char* kBlueCarTag = "BlueCar";
inline constexpr const char* kTrafficTag = "TrafficCars";
inline constexpr const char* kWaterTag = "Water";

// Each counted crash darkens the damage overlay by this much.
inline constexpr float kDamageStep = 0.25f;
// A car in the water first drops this far out of the road, over kDropTime, then shrinks
// away over kShrinkTime.
inline constexpr float kDropDistance = 1;
inline constexpr float kDropTime = 0.15f;
inline constexpr float kShrinkTime = 0.5f;

// The exhaust's smoke (first child); null when the car has none.
ParticleSystem* exhaust(GameObject& car);
void stopExhaust(GameObject& car);
// The dents and soot drawn over the car (second child), shown at `alpha` (0 clean, 1 wrecked).
void showDamage(GameObject& car, float alpha);
float damageShown(GameObject& car);

// Starts a particle effect again, or stops it; nothing for a missing one.
void playEffect(const Handle<ParticleSystem>& effect);
void stopEffect(const Handle<ParticleSystem>& effect);

// The car drops out of the road (down or up the screen) and shrinks to nothing. Its body
// stops taking part in the physics first, so nothing pushes it on its way under.
void sink(GameObject& car, bool down);

}  // namespace fo::game::car_parts
