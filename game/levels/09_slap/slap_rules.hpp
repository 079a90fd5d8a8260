// The fixed figures of the hand slap: points to win, the hands' scales, collider shapes and
// drawing orders, and the durations of every move. Many rules take effect when a move ends,
// so these durations are part of the rules, not just of the look.
#pragma once

#include <cstdint>

#include "engine/core/math.hpp"
#include "engine/physics2d/layers2d.hpp"

namespace fo::game::slap {

inline constexpr int kPointsToWin = 5;
inline constexpr float kWinnerDelay = 1.0f;

// Each hand on its own physics layer, so a slap asks only about the other hand.
inline constexpr int kRedHandLayer = 8;
inline constexpr int kBlueHandLayer = 9;
inline constexpr uint32_t kRedHandMask = Layers2D::bit(kRedHandLayer);
inline constexpr uint32_t kBlueHandMask = Layers2D::bit(kBlueHandLayer);

// Uniform hand scales.
inline constexpr float kRestScale = 0.28f;
inline constexpr float kRedSlapScale = 0.38f;
inline constexpr float kBlueSlapScale = 0.45f;
inline constexpr float kComputerSlapScale = 0.38f;
inline constexpr float kSquashScale = 0.2f;

// Drawing order of a hand: raised while it slaps, so it passes over the other hand.
inline constexpr int kOrderSlapping = 15;
inline constexpr int kOrderResting = 2;

// Box collider shapes, in the hand's local units.
struct HandShapeBox {
    Vec2 offset;
    Vec2 size;
};
// Much larger than the hand: at rest a hand's touch area and the slap test cover the
// whole of its side of the table.
inline constexpr HandShapeBox kRestShape{{1.4f, -8.5f}, {40, 30}};
inline constexpr HandShapeBox kRedActionShape{{0.9f, 0.3f}, {7, 11.5f}};
inline constexpr HandShapeBox kBlueActionShape{{1.4f, 0.3f}, {6, 12}};
inline constexpr HandShapeBox kComputerShape{{1, 0.3f}, {9, 12}};

// Durations, seconds.
inline constexpr float kAdvanceDelay = 0.25f;         // a touch hand's advance to its ready position
inline constexpr float kComputerAdvanceDelay = 0.5f;  // the computer's
inline constexpr float kAdvanceSeconds = 0.5f;
inline constexpr float kSlapSeconds = 0.35f;          // a touch hand's slap, out and back
inline constexpr float kSquashSeconds = 0.05f;        // one way; it plays there and back
inline constexpr float kReturnDelay = 0.125f;         // after a landed slap, before the return
inline constexpr float kDodgeSeconds = 0.25f;         // a touch hand's dodge, out and back
inline constexpr float kComputerDodgeOut = 0.15f;
inline constexpr float kComputerDodgeBack = 0.25f;
inline constexpr float kArrowFadeSeconds = 0.5f;
inline constexpr float kArrowResetSeconds = 0.1f;
inline constexpr float kArrowDimmed = 0.5f;

}  // namespace fo::game::slap
