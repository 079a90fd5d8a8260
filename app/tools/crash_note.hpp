// The last words of a run that dies: a sanitizer report (the asan build aborts on the
// first) or a crash signal elsewhere. Whatever kills the process, the monkey's seed, the
// gesture and the frame it was on are printed, and the replay it was writing gets the wait
// that brings a replay up to the dying frame, so the file on disk reproduces the death.
#pragma once

#include <cstdint>
#include <string>

namespace fo::tools {

struct CrashNote {
    uint64_t seed = 0;
    uint64_t gesture = 0;
    uint64_t frame = 0;
    // Frames run after the replay's last written command (that command's frame included).
    uint64_t framesSinceBatch = 0;
    bool anyBatch = false;
};

// Arms the note for a run writing its replay to `replayPath`; the caller keeps `note`
// current and alive until disarmCrashNote().
void armCrashNote(const CrashNote* note, const std::string& replayPath);
void disarmCrashNote();

}  // namespace fo::tools
