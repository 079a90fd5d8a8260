// Jump tennis's scene values: the court's size and lines, the players' bodies and rackets,
// the ball and its serve spots. The builder places everything from these; tests read them.
#pragma once

namespace fo::game::court {

inline constexpr float kCamSize = 10;           // half the court's length the screen shows
inline constexpr float kCourtFloor = -4.3f;      // the floor line
inline constexpr float kCourtTop = 4.3f;         // the ceiling line
inline constexpr float kCourtLength = 25;        // floor and ceiling reach past the scoring lines
inline constexpr float kPlayerX = 8;
inline constexpr float kBodyHalfHeight = 0.8f;
inline constexpr float kBodyMass = 0.65f;
inline constexpr float kBodyGravityScale = 1.6f;
inline constexpr float kJumpForce = 5;
// The racket: its grip ahead of the body and a little below its middle; its collider runs
// kRacketLength up from the grip, the sweet spot kSweetSpotUp along it.
inline constexpr float kRacketAhead = 0.7f;
inline constexpr float kRacketGrip = -0.45f;
inline constexpr float kRacketLength = 2.5f;
inline constexpr float kSweetSpotUp = 1.6f;
inline constexpr float kBallRadius = 0.3f;
inline constexpr float kBallSpeed = 7;
inline constexpr float kServeX = 5;
inline constexpr float kServeHeight = -1.5f;
inline constexpr float kHintX = 5.6f;
inline constexpr float kCountX = 6.5f;
inline constexpr float kCountY = 4.95f;

}  // namespace fo::game::court
