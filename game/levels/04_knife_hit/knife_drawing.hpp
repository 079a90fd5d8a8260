// How a knife and a log look, drawn from flat shapes: on the table, and in the game's
// picture on the list and the mode panel. A knife points along its own +y, its middle at
// the object's origin and one unit long; a log is a cut round of wood seen end on.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game {

inline constexpr float kKnifeLength = 1.0f;
inline constexpr float kKnifeWidth = 0.25f;

// `order` is the blade's; the handle draws just over it.
void buildKnifeDrawing(GameObject& knife, Color handle, int order);
// Everything of the log's face inside `radius`.
void buildLogDrawing(GameObject& log, float radius, int order);

// For the picture: a knife at `at`, turned `degrees`, scaled by `scale`.
void addKnifeToPicture(SpriteRecipe& r, Vec2 at, float degrees, float scale, Color handle);
void addLogToPicture(SpriteRecipe& r, Vec2 at, float radius);

}  // namespace fo::game
