// One match of the difficulty ladder, in an engine of its own, as a person plays it: from a
// first launch to the home screen, the game opened as its list button does, the difficulty
// chosen by pressing the mode panel's slider at its place, the vs-computer button pressed,
// then the countdown and play by the baseline player (RedPlayer) until the match is decided
// (a side's win screen, or the "Draw!" the match framework shows) or ten minutes of game
// time have passed.
//
// Watched meanwhile: moves the computer made while the input gate was closed for red. The
// match framework knows the computer only as the controller's `computer` (a
// ComputerPlayer) and the controller's turn, so a computer move is counted, game-blind, as
// a frame that began and ended with the gate closed, after the mode was chosen and before
// the decision, in which the computer's inspected fields (all but the base's `busy` and
// `currentDifficulty`, which the framework sets) or the controller's `currentState` /
// `currentPlayer` changed. Red can change nothing then (every gameplay input asks the
// gate), so such a change is the computer's doing.
#pragma once

#include <cstdint>
#include <string>

#include "app/tools/tool_runs.hpp"

namespace fo::tools {

// The game-time cap of a ladder match.
inline constexpr double kLadderMatchCap = 600;

struct LadderMatchPlan {
    int level = 0;
    int difficulty = 0;  // 0 Easy, 1 Medium, 2 Hard
    uint64_t seed = 1;   // the game's seed; the player's is drawn from it
    int width = 540, height = 960;
    bool offline = false;
    // Only open the game and see whether it has a computer side; no match is played.
    bool probeOnly = false;
};

struct LadderMatchOutcome {
    enum class Result { ComputerWin, RedWin, Draw, Undecided, NoComputer, HasComputer, Failed };
    Result result = Result::Failed;
    double seconds = 0;  // game time from the vs-computer press to the decision (or the cap)
    uint32_t gatedMoves = 0;
    std::string note;  // why it failed; or the first field a gated move changed
    uint64_t gestures = 0;
};

const char* resultName(LadderMatchOutcome::Result r);

LadderMatchOutcome playLadderMatch(const GameInstaller& install, const LadderMatchPlan& plan);

// The seed of match `index` of `level` at `difficulty` in a ladder run from `seed`: the
// same whichever job runs it.
uint64_t ladderMatchSeed(uint64_t seed, int level, int difficulty, int index);

}  // namespace fo::tools
