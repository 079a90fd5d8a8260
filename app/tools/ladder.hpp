// The difficulty ladder: every built mini-game with a computer side (or one) played M times
// against the computer at Easy, Medium and Hard by the one baseline player (RedPlayer),
// each match in a process and an engine of its own (ladder_match.hpp), J at a time. A
// match's seed depends only on the run's seed, the game, the difficulty and the match's
// number, so the table is the same for any J.
//
// The table: one row per game and difficulty with the computer's win rate and its sampling
// error, red's win rate, draws, the median and longest decided match in game time, the
// matches undecided at the ten-minute cap, and the computer moves made while the input gate
// was closed; then the games whose computer is not harder step by step (Easy <= Medium <=
// Hard, within the sampling error), the games that left a match undecided, and the games
// whose computer moved behind a closed gate.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/tools/ladder_match.hpp"

namespace fo::tools {

inline constexpr std::array<const char*, 3> kDifficultyNames{"Easy", "Medium", "Hard"};

struct LadderConfig {
    std::optional<int> level;  // one game alone; otherwise every built one with a computer
    int matches = 50;
    uint64_t seed = 1;
    int jobs = 1;
    int width = 540, height = 960;
    bool offline = false;
};

struct LadderGame {
    int level = 0;
    std::string key;
    std::array<std::vector<LadderMatchOutcome>, 3> matches;  // by difficulty, in match order
};

// One row: a game at one difficulty.
struct LadderRow {
    int matches = 0;
    int computerWins = 0, redWins = 0, draws = 0, undecided = 0, failed = 0;
    double computerRate = 0, redRate = 0;
    // Two standard errors of the computer's rate (about a 95% interval), never zero: the
    // rate is taken as (wins + 1) / (matches + 2) for it, so 0 of 10 is not certainty.
    double margin = 0;
    double medianSeconds = 0, longestSeconds = 0;  // over the decided matches
    uint64_t gatedMoves = 0;
    std::string firstGatedField;
    std::string firstFailure;
};

LadderRow summarize(const std::vector<LadderMatchOutcome>& matches);

// Why `rows` (Easy, Medium, Hard) are not monotone: each pair whose computer rate falls by
// more than their combined sampling error, as "Easy 0.60 > Medium 0.20 (±0.18)". Empty
// when monotone.
std::vector<std::string> monotoneBreaks(const std::array<LadderRow, 3>& rows);

struct LadderReport {
    LadderConfig config;
    std::vector<LadderGame> games;
    std::vector<std::string> noComputer;  // built games without a computer side, by key
    double wallSeconds = 0;
};

// The table and the lists after it.
void printLadder(const LadderReport& report, std::ostream& out);
// The same as JSON (everything but the wall time and the job count, so two runs compare).
nlohmann::json ladderJson(const LadderReport& report);
// Whether any match could not be played at all (it failed to start, threw or crashed).
bool anyFailed(const LadderReport& report);

// Runs the ladder. Null with `error` set when it cannot (no such game, no computer side).
// `log` gets progress lines.
std::optional<LadderReport> runLadder(const LadderConfig& config, const GameInstaller& install, std::ostream& log,
                                      std::string* error);

}  // namespace fo::tools
