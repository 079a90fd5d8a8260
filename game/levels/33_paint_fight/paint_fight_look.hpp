// How paint-roller territory looks: the floor, the rollers, the three power-ups and the
// game's picture for the list, all drawn from flat shapes.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "game/base/ui_style.hpp"

namespace fo::game::paint_look {

inline constexpr Color kFloor = Color::rgb(246, 240, 228);
inline constexpr Color kSeam = Color::rgb(120, 100, 70, 26);
inline constexpr Color kFrame = Color::rgb(150, 156, 170);
inline constexpr Color kGrip = Color::rgb(58, 62, 78);
inline constexpr Color kShadow = Color::rgb(20, 20, 30, 48);
inline constexpr Color kSizeColor = Color::rgb(60, 178, 96);
inline constexpr Color kSpeedColor = Color::rgb(250, 160, 40);
inline constexpr Color kSplashColor = Color::rgb(156, 88, 214);
inline constexpr Color kTimerFace = Color::rgb(34, 38, 56, 225);

// A paint roller seen from above on `base`, rolling toward its local +y: the roller with
// its caps, the frame and the grip. The sliding stripes are separate objects.
void addRoller(GameObject& base, Color paint, Color deep, Color light, int order);
// A stripe across the roller's face.
void addStripe(GameObject& stripe, Color deep, int order);
// Motion streaks behind the roller.
void addSpeedTrail(GameObject& trail, int order);

// A power-up's badge: a white rim round the kind's colour, with its sign in white.
void addSizeBadge(GameObject& picture, int order);
void addSpeedBadge(GameObject& picture, int order);
void addSplashBadge(GameObject& picture, int order);

SpriteRecipe paintFightPicture();

}  // namespace fo::game::paint_look
