// The numbers the knife throw is played by, shared by the controller, its pieces, the
// computer and the tests.
#pragma once

namespace fo::game::knife {

// Knives each side gets on one log, one dot each.
inline constexpr int kKnivesPerLog = 7;
// Knives stuck (over all logs) that win the match.
inline constexpr int kKnivesToWin = 20;
// A thrown knife that has touched nothing by then is lost (a weak throw, a miss).
inline constexpr float kLostAfter = 2.0f;
// A knife that struck a knife flies back this fast towards its own side, and goes this
// long after.
inline constexpr float kBounceSpeed = 2.0f;
inline constexpr float kRemoveAfter = 2.0f;
// The log turns by a pattern element's speed times this, in degrees, every frame.
inline constexpr float kTurnPerFrame = 0.04f;
// The computer's first throw comes this long after the countdown ends; at Hard it aims at
// most this long before throwing anyway.
inline constexpr float kComputerAfterCountdown = 0.25f;
inline constexpr float kLongestAim = 2.0f;
// The log change: the old log leaves, a pause, the new log comes in.
inline constexpr float kLogLeaves = 0.75f;
inline constexpr float kLogPause = 0.15f;
inline constexpr float kLogArrives = 0.6f;
inline constexpr float kLogOffstage = 25.0f;
// Between the last knife of a log landing and the change.
inline constexpr float kBeforeLogChange = 1.0f;

}  // namespace fo::game::knife
