// Builds the car clash under its root object: the road with its scrolling markings and
// the "Water" either side of it, the invisible walls at the screen's edges, the column of
// three "TrafficCars" and the point its group runs to, the two cars ("RedCar", "BlueCar",
// each with its exhaust and its damage overlay as first and second child), the computer
// opponent with its waypoint loops, each side's health at its own end, the engine sound
// and each side's floating joystick on its own half. Also the small picture of the list.
#pragma once

#include <array>

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game {

void buildLevel08(GameObject& root);
SpriteRecipe drawLevel08();

// The scene values, for tests that set up a position.
namespace car_clash {
inline constexpr float kCamSize = 8;
// The road runs along x; across it, from -kRoadHalf to kRoadHalf, then water.
inline constexpr float kRoadHalf = 5.5f;
inline constexpr float kWallX = 4.6f;
inline constexpr std::array<float, 3> kLanes{-3, 0, 3};
inline constexpr float kTrafficStartX = -6, kTrafficEndX = 6;
inline constexpr Vec2 kRedStart{0, -3}, kBlueStart{0, 3};
inline constexpr float kCarSpeed = 8;
inline constexpr int kStartHealth = 100;
// The cars' velocity fades fast: a ram's push carries a car a couple of units, not off the road.
inline constexpr float kCarDrag = 40;
// Each side's joystick zone, in canvas units: its own half of the screen above (below, for
// blue) the strip along its edge where the in-game buttons and its health sit.
inline constexpr float kStickEdgeStrip = 130;
inline constexpr float kStickZoneHeight = 820;
}  // namespace car_clash

}  // namespace fo::game
