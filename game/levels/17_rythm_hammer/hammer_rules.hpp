// The numbers the nail hammering is played by, kept apart from the components so the scene,
// the pieces and the tests read the same values.
#pragma once

#include "game/base/enums.hpp"

namespace fo::game::hammer {

// Each side has this many nails to place in the phase it places.
inline constexpr int kNailsPerSide = 10;
// A nail's number is the template's plus the placer's count, so a side's tenth nail is
// number 30: the one whose arrival at the wall ends the phase.
inline constexpr int kNailTemplateId = 20;
inline constexpr int kLastNailId = kNailTemplateId + kNailsPerSide;

// The placing clock: the first phase allows this long from the placer's first nail, every
// later one kLaterPhaseSeconds.
inline constexpr float kFirstPhaseSeconds = 10;
inline constexpr float kLaterPhaseSeconds = 30;
// A placer who has put no nail down this long has its phase's clock started all the same.
inline constexpr float kIdlePlacerSeconds = 10;

// Every placement moves the placer's board on towards this height (red's up, blue's down),
// at a steady pace that would take kBoardTravelTime to get there.
inline constexpr float kBoardTarget = 250;
inline constexpr float kBoardTravelTime = 120;

// A hammer stroke: the hand moves in to kStrikeX and turns by kStrikeTurn (red) or by minus
// that (blue, and the computer), then turns back and moves out to kRestX.
inline constexpr float kRestX = 1.61f;
inline constexpr float kStrikeX = 1.22f;
inline constexpr float kStrikeTurn = 25;
inline constexpr float kStrokeMoveTime = 0.09f;
inline constexpr float kStrokeTurnTime = 0.1f;

// Placing by hand: the placing hand reaches out to its x and comes back to kPlacingRestX,
// each way in kPlacingMoveTime; the nail goes down when the hand is out.
inline constexpr float kRedReachX = 0.65f;
inline constexpr float kBlueReachX = 0.98f;
inline constexpr float kPlacingRestX = 1.47f;
inline constexpr float kPlacingMoveTime = 0.1f;
// The computer places with its whole hand.
inline constexpr float kComputerReachX = 1.2f;
inline constexpr float kComputerBackX = 2.41f;

// After the last nail reaches the wall, the roles change this much later; the nail itself is
// gone just after.
inline constexpr float kChangeTurnAfter = 1.0f;
inline constexpr float kLastNailGoneAfter = 1.01f;
// When the clock runs out and an in-level ad may show, it is asked for this soon and the
// roles change this much later.
inline constexpr float kAdAfter = 0.2f;
inline constexpr float kSwapAfterAd = 1.0f;
// The winner screen comes this long after the win test.
inline constexpr float kWinnerAfter = 1.0f;
// In a tournament a drawn match starts again by itself this long after "Draw!".
inline constexpr float kDrawReplayAfter = 3.0f;

// A miss marker slides in from beyond the hammerer's end to this height, then goes.
inline constexpr float kMarkerFromY = 5.5f;
inline constexpr float kMarkerToY = 3.0f;
inline constexpr float kMarkerTime = 1.0f;

// The computer starts its rhythm this long after it is asked to.
inline constexpr float kComputerStartsAfter = 0.5f;

// The computer's rhythm, drawn once (uniformly) for each phase.
struct Interval {
    float min, max;
};
// Between its blind hammer strokes.
constexpr Interval strokeInterval(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return {0.75f, 1.15f};
        case Difficulty::Medium: return {0.5f, 0.75f};
        case Difficulty::Hard: return {0.25f, 0.5f};
    }
    return {0.75f, 1.15f};
}
// Between the nails it places.
constexpr Interval placingInterval(Difficulty d) {
    switch (d) {
        case Difficulty::Easy: return {0.5f, 0.75f};
        case Difficulty::Medium: return {0.25f, 0.5f};
        case Difficulty::Hard: return {0.1f, 0.25f};
    }
    return {0.5f, 0.75f};
}

// The tags the pieces know each other by.
inline constexpr const char* kNailTag = "Nails";
inline constexpr const char* kWallTag = "Wall";
inline constexpr const char* kMarkerTag = "MissMarker";

}  // namespace fo::game::hammer
