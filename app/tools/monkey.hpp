// The monkey run: N random pointer events (each finger's down, move and up counts one) over
// the front end and every built mini-game, in whole random gestures — taps, widget presses
// (exit, restart, mode, difficulty, the home screen's level buttons and every other visible
// one), drags, long presses, two and three fingers at once, list flings, idle spells, key
// presses (game, menu and pad keys, pad sticks) and wheel turns —
// with the invariants checked after every frame. Everything it does is written as a replay as it
// goes; on a fault the file is kept (and the seed, gesture and frame printed), otherwise it
// is removed.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

namespace fo {
class Engine;
}

namespace fo::tools {

struct MonkeyConfig {
    uint64_t events = 1000;  // pointer events; the gesture that reaches the count is finished
    uint64_t seed = 1;
    std::string replayPath;  // where the replay is written while the run goes
    bool keepReplay = false;  // keep it after a run with no fault too
    // The command that runs the replay, for the file's header and the failure message.
    std::string reproduce;
    uint64_t progressEvery = 0;  // print a progress line every this many events (0: never)
};

struct MonkeyResult {
    bool ok = true;
    bool couldNotStart = false;  // the replay file could not be written; nothing ran
    std::string fault;
    uint64_t faultGesture = 0;
    uint64_t faultFrame = 0;
    uint64_t gestures = 0;
    uint64_t frames = 0;
    uint64_t pointerCommands = 0;
    uint64_t otherCommands = 0;  // keys, wheel turns and sticks: not counted in `events`
    uint64_t reloads = 0;
    uint64_t homeFrames = 0;
    std::map<std::string, uint64_t> levelFrames;  // by name key: frames with it open
    std::map<std::string, uint64_t> levelOpens;
    std::map<std::string, uint64_t> gestureKinds;
};

// Drives `engine` (installed, before or after its first frame). `log` gets progress and
// the summary.
MonkeyResult runMonkey(Engine& engine, const MonkeyConfig& config, std::ostream& log);

void printMonkeySummary(const MonkeyResult& r, const MonkeyConfig& config, std::ostream& out);

}  // namespace fo::tools
