// The numbers the sword duel is played by, shared by the controller, the swords, the
// computer, the keys and the tests.
#pragma once

namespace fo::game::sword {

// Points that win: a side wins on reaching exactly this many.
inline constexpr int kPointsToWin = 10;
// The winner's screen comes this long after the deciding hit.
inline constexpr float kWinnerAfter = 1.0f;

// A new sword slides in from beyond its rest over this long.
inline constexpr float kSlideIn = 0.1f;
// A grabbed sword turns upright over this long.
inline constexpr float kTurnUpright = 0.1f;
// A side's next sword comes this long after a throw (or a drop), and this long after its
// held sword broke in a clash.
inline constexpr float kNextAfterThrow = 0.15f;
inline constexpr float kNextAfterClash = 0.25f;
// Broken swords keep this share of their flight's speed and tumble at this many degrees a
// second until they are removed.
inline constexpr float kBrokenDrift = 0.15f;
inline constexpr float kBrokenSpin = 240.0f;
// A thrown sword slower than this for this long has been stopped on the table: it falls
// away as a dropped one does.
inline constexpr float kStalledSpeed = 1.0f;
inline constexpr float kStalledFor = 0.1f;
// A thrown sword that went past a far edge is removed this long after.
inline constexpr float kRemoveAfterEdge = 0.16f;

// The throw is one push of this strength over one physics step: a change of velocity of
// kThrowStrength * kThrowStep / mass, whatever the swipe's length or speed.
inline constexpr float kThrowStrength = 1500.0f;
inline constexpr float kThrowStep = 0.02f;
// A swipe shorter than this is a tap: the sword is dropped, not thrown.
inline constexpr float kShortestSwipe = 0.00001f;

// A dropped sword fades to this over kDropFade and falls away off its own edge, to this
// distance from the middle, over kDropFall; then it is removed.
inline constexpr float kDropAlpha = 0.15f;
inline constexpr float kDropFade = 0.15f;
inline constexpr float kDropFall = 1.0f;
inline constexpr float kDropTo = 20.0f;

// A held sword follows its finger by this share of the way a second (at most all of it in
// one frame), and stays in its own half: red between these heights, blue mirrored.
inline constexpr float kFollow = 10.0f;
inline constexpr float kHalfNear = 2.0f;
inline constexpr float kHalfFar = 10.0f;

// The collider a grabbed sword takes: solid, as long as the sword, from its pommel on.
inline constexpr float kHeldWidth = 1.59f;
inline constexpr float kHeldLength = 4.41f;
inline constexpr float kHeldOffset = 2.0f;

// The computer: its next step comes this long after it was asked for; its swoosh 0.5 s
// into a throw; its sword flies to the far line in kAiFlight, turning to its lane's tilt
// in kAiTurn when the lane lies more than kAiTiltBeyond from the middle.
inline constexpr float kAiStepAfter = 0.15f;
inline constexpr float kAiSoundAfter = 0.5f;
inline constexpr float kAiFlight = 0.7f;
inline constexpr float kAiTurn = 0.5f;
inline constexpr float kAiTiltBeyond = 1.0f;
inline constexpr float kAiTiltRight = -160.0f;
inline constexpr float kAiTiltLeft = -200.0f;
// A computer sword that went past red's edge lets the next one come this long after.
inline constexpr float kAiNextAfterPassing = 0.15f;

// The computer's wait with its sword ready, by difficulty.
struct DelayRange {
    float min, max;
};
inline constexpr DelayRange kEasyDelay{0.5f, 0.75f};
inline constexpr DelayRange kMediumDelay{0.25f, 0.75f};
inline constexpr DelayRange kHardDelay{0.05f, 0.1f};

}  // namespace fo::game::sword
