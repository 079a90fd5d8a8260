// The drawings of the food grab, built from the kit's flat shapes: the five foods (each
// about 1.3 units across, centred on its object), the hand open and closed, the spatula,
// the slap burst and the stun stars. Hands are drawn fingers up in their own units; the
// scene scales and turns them.
#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

namespace fo::game::food {

// Ids 1 to 4 are an apple, a wedge of cheese, a drumstick and a burger; 5 is the poisonous
// toadstool, on a dark warning disc so nobody takes it for a treat.
void drawFood(GameObject& g, int id, int order);
void drawOpenHand(GameObject& g, Color sleeve, int order);
// The fist; what it holds is drawn by the caller over its knuckles.
void drawFist(GameObject& g, Color sleeve, int order);
void drawSpatula(GameObject& g, int order);
void drawSlapBurst(GameObject& g, int order);
void drawStunStars(GameObject& g, int order);

// A star's outline points around the origin.
std::vector<Vec2> starPoints(float outer, float inner, int tips = 5);
// The top half of a circle, as a polygon.
std::vector<Vec2> dome(Vec2 centre, float rx, float ry);

}  // namespace fo::game::food
