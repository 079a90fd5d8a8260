// The command line of the one executable:
//   faceoff                                  play in a window
//   faceoff --level N                        open mini-game N at start
//   faceoff --headless [--seconds S] [--replay FILE [--check]] [--dump FILE] [--screenshot FILE]
//           [--size WIDTHxHEIGHT] [--seed N] [--data-dir DIR] [--offline]
//   faceoff --bench [--seconds S] [--bench-json FILE]       every built mini-game measured
//   faceoff --headless --monkey N [--seed S] [--monkey-replay FILE]   N random pointer events
//   faceoff --headless --soak N [--seconds S]               N open-play-exit cycles
//   faceoff --ladder [--level N] [--matches M] [--seed S] [--ladder-json FILE] [--jobs J]
//                                                           every computer measured at each difficulty
//   faceoff --list | --help | --version
// --template-levels makes every level number open the template mini-game, so the front end
// and the match framework can be exercised on all thirty-one numbers.
// Any bad value is reported by name, with what is wrong; the caller exits with status 2.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fo {

struct Options {
    enum class Action { Play, List, Help, Version, Bench, Monkey, Soak, Ladder };
    Action action = Action::Play;
    bool headless = false;
    std::optional<int> level;
    // headless: run at least this long (a replay runs to its last command in any case). The benchmark plays each
    // mini-game this long; the soak plays this long in each cycle.
    std::optional<float> seconds;
    std::string replayPath, dumpPath, screenshotPath, dataDir;
    int width = 540, height = 960;
    bool sizeGiven = false;
    uint64_t seed = 1;
    bool offline = false;

    bool templateLevels = false;
    // With --replay: the monkey's checks after every frame of the replay.
    bool checkInvariants = false;
    std::string benchJsonPath;
    uint64_t monkeyEvents = 0;
    std::string monkeyReplayPath;  // empty: faceoff-monkey-<seed>.replay
    int soakCycles = 0;
    // The difficulty ladder: matches per game and difficulty, where its table goes as JSON,
    // and how many matches run side by side.
    int ladderMatches = 50;
    std::string ladderJsonPath;
    int jobs = 1;
};

struct OptionsResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

OptionsResult parseOptions(const std::vector<std::string>& args);
std::string usageText();

}  // namespace fo
