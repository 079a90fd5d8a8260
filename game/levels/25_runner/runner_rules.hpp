// The hurdle runner's numbers that the pieces, the scene and the tests share.
#pragma once

namespace fo::game::runner {

// A coin taken, an obstacle hit.
inline constexpr int kCoinValue = 1;
inline constexpr int kObstacleValue = -5;
// After a coin or an obstacle the runner's collider is off this long.
inline constexpr float kContactLockout = 0.2f;

// Rows of a hurdle: on the floor, in the middle of the lane, under the ceiling.
inline constexpr int kFloorRow = 0;
inline constexpr int kMiddleRow = 1;
inline constexpr int kCeilingRow = 2;

// The row objects of the ceiling sit this far inside the lane from it.
inline constexpr float kRoofInset = 0.1f;
// A flip this short (already there) lands at once, with no sound and no animation.
inline constexpr float kAlreadyThere = 0.1f;
// The picture sequence of a flip lasts this share of the flip.
inline constexpr float kPictureShare = 0.9f;

// Physics layers: the touch zones have one of their own, so a finger never meets a coin.
inline constexpr int kTouchZoneLayer = 14;
inline constexpr int kHurdleLayer = 15;
inline constexpr int kRunnerLayer = 16;
inline constexpr int kLookAheadLayer = 17;

}  // namespace fo::game::runner
