// The command line of the one executable:
//   faceoff                                  play in a window
//   faceoff --level N                        open mini-game N at start
//   faceoff --headless [--seconds S] [--replay FILE] [--dump FILE] [--screenshot FILE]
//           [--size WxH] [--seed N] [--data-dir DIR] [--offline]
//   faceoff --list | --help | --version
// Any bad value is reported by name, with what is wrong; the caller exits with status 2.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fo {

struct Options {
    enum class Action { Play, List, Help, Version };
    Action action = Action::Play;
    bool headless = false;
    std::optional<int> level;
    std::optional<float> seconds;  // headless: run this long; otherwise until the replay ends
    std::string replayPath, dumpPath, screenshotPath, dataDir;
    int width = 540, height = 960;
    bool sizeGiven = false;
    uint64_t seed = 1;
    bool offline = false;
};

struct OptionsResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

OptionsResult parseOptions(const std::vector<std::string>& args);
std::string usageText();

}  // namespace fo
