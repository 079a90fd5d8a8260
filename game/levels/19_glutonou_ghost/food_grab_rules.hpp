// The timings and figures of the food grab, in one place: the rules depend on them (a grab
// is judged when the reach arrives, the next serving follows the last by a fixed time), so
// the controller, the hands and the tests all read them from here.
#pragma once

namespace fo::game::food {

// The first side with this many points wins.
inline constexpr int kPointsToWin = 20;
// The food that takes points away, and how many.
inline constexpr int kPenaltyId = 5;
inline constexpr int kPenaltyPoints = 5;

// A serving: the flicker, then the chosen food on the table for this long.
inline constexpr float kFoodShownSeconds = 2.0f;
// The next flicker starts this long after an untaken food is hidden...
inline constexpr float kAfterUntakenSeconds = 2.0f;
// ...or this long after a food is taken.
inline constexpr float kAfterGrabSeconds = 2.5f;
// The first serving of a match (and of a restart): the countdown less a twentieth.
inline constexpr float kFirstServingSeconds = 1.45f;
// The hand's own restart call, after a grab; it only tells the table.
inline constexpr float kRestartCallSeconds = 0.5f;

// The reach: to the table and back.
inline constexpr float kReachSeconds = 0.35f;
inline constexpr float kRestScale = 0.35f;
inline constexpr float kReachScale = 0.4f;

// A slapped hand: the spatula out and back, the hand left at the table a second, then
// home, then the stars for three seconds before it may reach again.
inline constexpr float kSpatulaSeconds = 0.15f;
inline constexpr float kSlapEffectTurnSeconds = 1.0f;
inline constexpr float kSlapEffectGrowSeconds = 0.5f;
inline constexpr float kSlapEffectScale = 3.0f;
inline constexpr float kStunAtTableSeconds = 1.0f;
inline constexpr float kStarsSeconds = 3.0f;
inline constexpr int kStarTurns = 4;
inline constexpr float kStarDegreesPerSecond = 90.0f;

// The points popup at the side's edge.
inline constexpr float kPopupSeconds = 1.0f;
// From the winning point to the winner's screen.
inline constexpr float kWinnerDelay = 2.0f;

// The computer reaches this long after the food appears, plus its delay.
inline constexpr float kComputerLookSeconds = 0.1f;

// The food colliders' layer.
inline constexpr int kFoodLayer = 9;
inline constexpr unsigned kFoodMask = 1u << kFoodLayer;

}  // namespace fo::game::food
