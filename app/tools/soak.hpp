// The soak: open -> play -> exit cycles through every built mini-game in turn, in one
// process, sampling at the home screen after each cycle what the process holds: resident
// memory, live objects, tweens, routines, pending delayed calls and sounding voices. It
// fails when the resident memory at the end is more than 1 MB above the figure at a tenth
// of the run (not judged under AddressSanitizer, whose quarantine holds freed memory by
// design), when any count at the end is above its figure then, or when an invariant of the
// monkey breaks on any frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace fo {
class Engine;
}

namespace fo::tools {

struct SoakConfig {
    int cycles = 1000;
    float playSeconds = 5;
    uint64_t seed = 1;
    size_t rssAllowanceBytes = 1024 * 1024;
};

struct SoakSample {
    int cycle = 0;
    std::string level;  // the mini-game of that cycle
    size_t residentBytes = 0;
    size_t objects = 0, tweens = 0, routines = 0, pendingCalls = 0;
    int voices = 0;
};

struct SoakResult {
    bool ok = true;
    std::string failure;
    std::vector<SoakSample> samples;  // one per cycle
    int referenceCycle = 0;           // the cycle the end is compared with
    bool memoryJudged = true;
};

SoakResult runSoak(Engine& engine, const SoakConfig& config, std::ostream& log);

}  // namespace fo::tools
