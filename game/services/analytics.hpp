// Design events: each one goes to the run's "event" log (shown in the dump) and, when the
// game has a data directory, is appended as a line to events.log there. Nothing leaves
// the machine.
#pragma once

#include <string>
#include <string_view>

namespace fo {
class Runtime;
}

namespace fo::game {

// Where the events of a run are written. Installed once per runtime by the game.
struct AnalyticsSink {
    std::string logFile;  // empty: the run's log only
    uint64_t written = 0;
    uint64_t fileErrors = 0;
};

void installAnalytics(Runtime& rt, std::string logFile);

// The hook the framework and the mini-games call.
struct GA_Aanalytics {
    // An empty name, or one with a line break or a control character, is refused with a
    // debug line naming it (it would break the one-event-a-line file).
    static void GA_CustomDesingEvent(Runtime& rt, std::string_view name);
};

}  // namespace fo::game
