// The cars as seen from above, nose toward -x, drawn from flat shapes: the two players'
// cars (red's with a white roundel on its roof, blue's with twin racing stripes, so they
// differ by more than colour), the three kinds of traffic, the dents and soot a crash
// leaves, and the smoke and sparks the cars give off.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/effects/particle_settings.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game::car_looks {

// Drawing orders, low to high.
enum Order {
    kWaterOrder = -20,
    kWaveOrder = -19,
    kBankOrder = -12,
    kRoadOrder = -10,
    kMarkOrder = -8,
    kShadowOrder = 0,
    kTrafficOrder = 2,
    kWheelOrder = 10,
    kBodyOrder = 11,
    kStripeOrder = 12,
    kGlassOrder = 13,
    kLightOrder = 14,
    kDamageOrder = 15,
    kSmokeOrder = 18,
    kSparkOrder = 19,
    kHudOrder = 40,
};

inline constexpr Vec2 kCarSize{1.7f, 0.9f};

enum class TrafficKind { Taxi, Hatchback, Van };
Vec2 trafficSize(TrafficKind kind);

void drawPlayerCar(GameObject& look, bool red);
void drawTrafficCar(GameObject& look, TrafficKind kind);
// The dents and soot over a car of `size`, drawn clear until a crash shows them.
void drawDamage(GameObject& overlay, Vec2 size);

// The exhaust's steady puffs, the burst of sparks of a crash, the wreck's smoke and the
// spray of a car going into the water.
ParticleSettings exhaustSmoke();
ParticleSettings crashSparks();
ParticleSettings wreckSmoke();
ParticleSettings waterSplash();

// The picture of the game for the list and the mode panel.
SpriteRecipe picture();

}  // namespace fo::game::car_looks
