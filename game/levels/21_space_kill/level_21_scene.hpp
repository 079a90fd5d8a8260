// The jetpack runner's scene: two lanes, red's at the bottom and blue's the same turned about
// the middle, each with its backdrop, deck and ceiling, scrolling scenery, five rows, touch
// zone, rider and count; the spawner with its hurdle patterns and rocket; the computer's
// look-ahead zone in blue's lane; and the clock on the middle line, once for each end.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game {

void buildLevel21(GameObject& root);
SpriteRecipe drawLevel21();

// Physics layers of the scene's pieces.
namespace jetpack {
inline constexpr int kRiderLayer = 8;
inline constexpr int kRedZoneLayer = 9;
inline constexpr int kBlueZoneLayer = 10;
inline constexpr int kWallLayer = 11;
inline constexpr int kThingLayer = 12;
inline constexpr int kLookAheadLayer = 13;

// The lane as red has it (blue's is this turned about the middle): its deck's top and its
// ceiling's underside, the five row heights and the rider's place across it.
inline constexpr float kLaneTop = -0.2f, kLaneBottom = -5.0f;
inline constexpr float kWallThickness = 0.45f;
inline constexpr float kFloorY = kLaneBottom + kWallThickness;  // -4.55
inline constexpr float kCeilingY = kLaneTop - kWallThickness;   // -0.65
inline constexpr float kRowGap = 0.8f;
inline constexpr float kMiddleRowY = (kFloorY + kCeilingY) / 2;  // -2.6
inline constexpr float kRiderX = -1.7f;
}  // namespace jetpack

}  // namespace fo::game
