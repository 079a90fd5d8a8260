// Runs the game without a window at a fixed 1/60 s a frame, driven by a replay script, and
// writes the dump and the screenshot asked for. Deterministic for a replay and a seed.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "engine/harness/options.hpp"
#include "engine/harness/replay.hpp"

namespace fo {

class Engine;

struct HeadlessResult {
    int exitCode = 0;  // 0 done, 1 failed while running, 2 bad input
    std::string error;
};

// Runs `script` (may be empty) for options.seconds, or until the script ends.
HeadlessResult runHeadless(Engine& engine, const Options& options, const ReplayScript* script);

// True when `path` can be created or overwritten; otherwise sets error.
bool checkWritable(const std::string& path, std::string* error);

}  // namespace fo
