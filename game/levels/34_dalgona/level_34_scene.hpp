// Builds candy shape cutting under its root object: the table, each side's tin with its
// candy (turned to face its player) and needle, each side's count of cracked pieces, the
// computer opponent with the paths it cuts along, the row of shape buttons between the
// candies, the sounds and the crumbs. Also the small picture of the mode choice.
#pragma once

#include "engine/core/math.hpp"
#include "engine/path/path.hpp"
#include "engine/render/sprite.hpp"

namespace fo {
class GameObject;
}

namespace fo::game {

struct Level_34_DalgonaData;

void buildLevel34(GameObject& root);
SpriteRecipe drawLevel34();

// The scene values tests set positions from.
namespace dalgona_table {
inline constexpr float kCamSize = 7.6f;
inline constexpr Vec2 kCamAt{0, 2};  // the middle line between the sides
inline constexpr Vec2 kRedCandy{0, -1.8f}, kBlueCandy{0, 5.8f};
// The needle's tip, ahead of where it is held, away from its owner.
inline constexpr float kTipAhead = 0.8f;
inline constexpr float kGrabRadius = 0.55f;
// Beside each candy, at its owner's right hand.
inline constexpr Vec2 kRedNeedleStart{3.3f, -4.9f}, kBlueNeedleStart{-3.3f, 8.9f};
inline constexpr Vec2 kRedMin{-4.25f, -5.5f}, kRedMax{4.25f, 2};
inline constexpr Vec2 kBlueMin{-4.25f, 2}, kBlueMax{4.25f, 9};
// Physics layers, one for each kind of piece of each side: a query for one side's pieces
// never sees the other side's.
inline constexpr int kRedInsideLayer = 20, kRedOutsideLayer = 21, kBlueInsideLayer = 22, kBlueOutsideLayer = 23;
inline constexpr int kRedNeedleLayer = 24, kBlueNeedleLayer = 25;

// Where a point of a candy (in its own units) lies in the world, for either side.
Vec2 onCandy(bool red, Vec2 local);
// The path the blue needle follows to cut `shape`: the outline's middle line put on blue's
// candy, moved by the needle's distance from its tip, starting nearest the needle's start.
Path bluePath(const Level_34_DalgonaData& shape);
}  // namespace dalgona_table

}  // namespace fo::game
