// Runs a game one frame at a time through the harness's own headless runner, so whatever a
// tool does to the game is exactly what a replay of it does. What it applies it can also
// write down as a replay script (the language of engine/harness/replay.hpp): every command
// is written first and the written line, read back, is what runs — so the script and the
// run cannot drift apart, down to the rounding of a coordinate.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/tools/crash_note.hpp"
#include "engine/core/math.hpp"
#include "engine/harness/headless_run.hpp"
#include "engine/harness/replay.hpp"

namespace fo {
class Engine;
}

namespace fo::tools {

class FrameStepper {
public:
    // `record` (may be null) receives the replay lines as they are decided.
    FrameStepper(Engine& engine, std::ostream* record);

    void down(int pointerId, Vec2 screen);
    void move(int pointerId, Vec2 screen);
    void up(int pointerId);
    void key(const std::string& name, bool down);
    void wheel(Vec2 screen, float notches);
    void stick(int pad, Vec2 value);
    // Any command of a parsed script, for the next frame.
    void queue(const ReplayCommand& command, const std::string& source);

    // Applies the queued commands and runs one frame. An exception escaping the frame is
    // caught and reported as a failure (exit code 1).
    HeadlessResult frame();
    // Kept current before every frame, for a run's last words.
    void setCrashNote(CrashNote* note) { note_ = note; }
    uint64_t frames() const { return frames_; }
    uint64_t framesSinceBatch() const { return framesSinceBatch_; }
    bool anyBatch() const { return anyBatch_; }
    // Writes the wait that covers the frames run since the last command, so the script ends
    // on the same frame as the run. Call once, at the end.
    void finishRecord();

private:
    void add(const std::string& line);

    Engine& engine_;
    std::ostream* record_;
    ReplayScript pending_;
    uint64_t frames_ = 0;
    uint64_t framesSinceBatch_ = 0;  // frames run since the last frame that had commands
    bool anyBatch_ = false;
    CrashNote* note_ = nullptr;
};

// A replay line for a pointer command: "down 1 12.5 300.0".
std::string pointerLine(const char* verb, int pointerId, std::optional<Vec2> screen);
// Wait lines covering exactly `frames` headless frames. A replay's seconds are floats, so
// a long wait is split into ten-minute lines that each count exactly.
std::string waitLines(uint64_t frames);

// Runs a whole script frame by frame as runHeadless would (for `seconds` when given, else
// until the script ends), calling `afterFrame` after each frame with the frame's index
// (from 0), its wall time and whether everything the script held was let go before it:
// every finger lifted, every key released, every stick centred; a non-empty answer stops the run with that failure (exit code 1).
using AfterFrame = std::function<std::string(uint64_t frameIndex, double wallSeconds, bool fingersUp)>;
HeadlessResult runScriptByFrame(Engine& engine, const ReplayScript& script, std::optional<float> seconds,
                                const AfterFrame& afterFrame);

}  // namespace fo::tools
