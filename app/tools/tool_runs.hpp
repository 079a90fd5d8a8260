// The executable's tool commands, each from parsed options to an exit status: the
// benchmark, the monkey run, the soak, and a replay run with the monkey's checks.
// Exit status: 0 done (no fault), 1 a fault or a failed run, 2 bad input.
#pragma once

#include <functional>
#include <string>

#include "engine/harness/headless_run.hpp"
#include "engine/harness/options.hpp"
#include "engine/harness/replay.hpp"

namespace fo {
class Engine;
}

namespace fo::tools {

// Puts the game on an engine: the product's level list, or the template one.
using GameInstaller = std::function<void(Engine&)>;

int benchCommand(const Options& options, const GameInstaller& install);
// `program` names the executable in the replay's reproduce line.
int monkeyCommand(const Options& options, const GameInstaller& install, const std::string& program);
int soakCommand(const Options& options, const GameInstaller& install);
// The difficulty ladder: the table on standard output, progress on standard error. A match
// that could not be played is a failed run; a game that is not monotone or left a match
// undecided is a finding, reported in the table.
int ladderCommand(const Options& options, const GameInstaller& install);
// The replay frame by frame, with the monkey's checks after every frame.
HeadlessResult checkedReplay(Engine& engine, const Options& options, const ReplayScript& script);

}  // namespace fo::tools
