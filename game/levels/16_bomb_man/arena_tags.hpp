// The tags and physics layers of the bomber arena. Bombs, bricks, bombers and slimes are
// told apart by tag; the computer bomber and the slimes look around with rays against the
// layer masks.
#pragma once

#include <cstdint>

#include "engine/physics2d/layers2d.hpp"

namespace fo::game::bomber {

inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kBombTag = "Bomb";
inline constexpr const char* kBrickTag = "BricksTile";
inline constexpr const char* kSlimeTag = "Slime";
inline constexpr const char* kWaterTag = "Water";
inline constexpr const char* kGroundTag = "GroundTile";

// Layer numbers only (no names): the layer names are shared by every mini-game of the run,
// the numbers are ours while the arena is open.
inline constexpr int kWallLayer = 8;
inline constexpr int kBrickLayer = 9;
inline constexpr int kBombLayer = 10;
inline constexpr int kSlimeLayer = 11;
inline constexpr int kPlayerLayer = 12;

inline constexpr uint32_t bit(int layer) { return Layers2D::bit(layer); }

}  // namespace fo::game::bomber
