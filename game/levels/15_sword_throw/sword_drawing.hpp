// How the sword duel looks: a sword and its broken pieces, drawn from shapes with the
// pommel at the object's origin and the tip up its local y (or down, for blue's swords);
// a target strip; and the same sword small, for the game's picture.
#pragma once

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"

namespace fo::game {

// Builds the sword's drawing under `sword`: its first child "Broken" (hidden: the snapped
// sword a clash leaves) and "Sprite" (the whole sword). `grip` is the side's colour.
void buildSwordLooks(GameObject& sword, Color grip, bool tipDown, int order);
// The clash's look: the whole sword hidden, the broken one shown, its colliders off.
void showBrokenSword(GameObject& sword);
bool swordIsBroken(const GameObject& sword);

// A target strip across the table, centred on `strip`: the side's deep colour with a row
// of bull's-eyes.
void buildTargetStrip(GameObject& strip, Color deep, Color face, int order);

// A small sword in the picture: pommel at `at`, turned `degrees`, `scale` long units.
void addSwordToPicture(SpriteRecipe& r, Vec2 at, float degrees, float scale, Color grip);

}  // namespace fo::game
