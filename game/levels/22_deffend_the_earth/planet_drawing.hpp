// How planet defence looks: the sizes its pieces share with their colliders, its colours,
// and the drawing of the planet, the arms, a missile and a turn button, in the scene and
// in the game's picture.
#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game::planet_look {

inline constexpr float kPlanetRadius = 1.2f;
inline constexpr float kArmOrbit = 2.3f;
inline constexpr float kArmHalfWidth = 0.18f;
inline constexpr float kArmArc = 50.0f;
inline constexpr float kMissileRadius = 0.16f;

inline constexpr Color kSpaceColor = Color::rgb(14, 16, 38);
inline constexpr Color kStarColor = Color::rgb(230, 234, 255);
inline constexpr Color kOcean = Color::rgb(46, 128, 226);
inline constexpr Color kOceanDark = Color::rgb(120, 30, 30);
inline constexpr Color kLand = Color::rgb(86, 184, 96);
inline constexpr Color kScorched = Color::rgb(110, 80, 52);
inline constexpr Color kBlastColor = Color::rgb(255, 170, 60);

// The outline of an arc band `sweep` degrees wide centred on +y, between two radii.
std::vector<Vec2> arcBand(float inner, float outer, float sweep);

void addLand(GameObject& g, int order);
// The land after a hit, with one of two sets of craters.
void addScorchedLand(GameObject& g, int which, int order);
// A missile pointing down its local y, toward the planet its carrier aims it at.
void addMissile(GameObject& g, int order);
void addArm(GameObject& g, Color face, Color edge, int order);
// A round button with a turning arrow: counter-clockwise or clockwise.
void addTurnButton(GameObject& g, bool ccw, float radius, Color face, Color deep, int order);

SpriteRecipe planetPicture();

}  // namespace fo::game::planet_look
