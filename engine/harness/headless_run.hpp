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

// Runs `script` (may be empty) until every command of it has run, or for options.seconds
// when that is longer. A game that quits with commands left says which line it stopped
// before and fails.
HeadlessResult runHeadless(Engine& engine, const Options& options, const ReplayScript* script);

// The frames a wait of `seconds` lasts, rounded to whole frames on its own.
int headlessFrames(float seconds);
// How long a run of `script` lasts, in frames: the commands before a wait run on the frame
// where it begins and a wait of k frames covers that frame and k-1 more, so the commands
// after the last wait run in the frame that follows; `seconds`, when longer, lasts on.
int runFrames(const ReplayScript* script, std::optional<float> seconds);

// True when `path` can be created or overwritten; otherwise sets error.
bool checkWritable(const std::string& path, std::string* error);

}  // namespace fo
