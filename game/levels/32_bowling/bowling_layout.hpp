// The lanes' measures, in metres, for red's lane; blue's is the same turned end for end
// (every z times -1). Both lanes lie in one place, and only the lane of the side to bowl is
// shown. The camera looks straight down on them, world +x to the right of the screen and
// world +z up it, so red bowls up the screen and blue down it.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics3d/solid_mesh.hpp"

namespace fo::game::bowling {

inline constexpr int kPins = 10;

// The lane bed (its top at y = 0), the gutters beside it and the walls ("Wall") beyond.
inline constexpr float kLaneHalfWidth = 1.2f;
inline constexpr float kGutterEdge = 1.6f;   // the walls' inner faces
inline constexpr float kWallOuter = 1.9f;
inline constexpr float kGutterDepth = 0.2f;
inline constexpr float kWallTop = 0.3f;
inline constexpr float kApproachEnd = -9.8f;  // behind the ball
inline constexpr float kFoulLine = -7.3f;
inline constexpr float kDeckEnd = 8.0f;       // where the bed ends and the pit begins
inline constexpr float kPitEnd = 9.8f;        // the cushion at the back of the pit
inline constexpr float kPitDepth = 0.9f;

// The ball rolls from z = -8 to the head pin at z = +6.
inline constexpr float kBallStartZ = -8.0f;
inline constexpr float kBallRadius = 0.35f;
inline constexpr float kBallMass = 4.0f;

inline constexpr float kHeadPinZ = 6.0f;
inline constexpr float kPinSpacing = 0.5f;   // across a row: a ball in a gutter passes the back corners
inline constexpr float kRowDepth = kPinSpacing * 0.8660254f;  // row to row
inline constexpr float kPinHeight = 1.0f;
inline constexpr float kPinRadius = 0.12f;
inline constexpr float kPinMass = 0.5f;
// A pin's origin is its middle; it balances lower, as a turned pin does.
inline constexpr float kPinBalance = -0.12f;

// The camera: straight down from 22 m, a 50 degree vertical field on a 9:16 screen whose
// width is kept on taller ones.
inline constexpr float kCameraHeight = 22.0f;
inline constexpr float kVerticalFieldAtNineBySixteen = 50.0f;

// The spot of pin i (0 the head pin, then row by row, left to right), on red's lane: its
// base on the bed.
Vec3 pinSpot(int i);
// The pin's turned outline, bottom to top, around its middle; `stripe` colours its neck.
std::vector<LatheRing> pinProfile(Color body, Color stripe);
// The outline's points for the pin's collider.
std::vector<Vec3> pinHullPoints();

}  // namespace fo::game::bowling
