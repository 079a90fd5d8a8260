// Jump tennis's numbers that the rules themselves name: the scoring line, the racket's
// slope clamps, the fire radius and speed-up, the serve's delay and range, the computer's
// jump strength, height test and poll periods, and the points that win.
#pragma once

namespace fo::game::tennis {

inline constexpr float kScoreLine = 17.5f;       // past +-this the ball has got by a player
inline constexpr float kMaxSlopeUp = 0.5f;       // a return's slope, per unit of x
inline constexpr float kMaxSlopeDown = -0.35f;
inline constexpr float kFireRadius = 0.6f;       // ball centre this near the sweet spot: fire
inline constexpr float kFireSpeedUp = 1.5f;
inline constexpr float kServeDelay = 0.25f;      // from the whistle to the serve
inline constexpr float kServeSlopeLow = -0.25f;  // the serve's random slope
inline constexpr float kServeSlopeHigh = 0.15f;
inline constexpr float kServeTrailTime = 0.15f;
inline constexpr int kPointsToWin = 5;
inline constexpr float kComputerJump = 0.75f;    // of a player's jump
inline constexpr float kJumpAbove = 2.4f;        // the path this far over the body: jump
inline constexpr float kLookoutReach = 50;
inline constexpr float kWiggleDegrees = 5;
inline constexpr float kWiggleTime = 0.1f;

// Seconds between the computer's looks at the ball's path.
inline constexpr float kEasyPoll = 0.4f;
inline constexpr float kMediumPoll = 0.25f;
inline constexpr float kHardPoll = 0.1f;

// Physics layers of the court. The ball meets only the court and the rackets; the bodies
// stand on the court; the lookout strip is found by the computer's ray alone.
inline constexpr int kLookoutLayer = 27;
inline constexpr int kCourtLayer = 28;
inline constexpr int kBodyLayer = 29;
inline constexpr int kRacketLayer = 30;
inline constexpr int kBallLayer = 31;

}  // namespace fo::game::tennis
