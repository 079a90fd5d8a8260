/*
 * Checks an event name, writes it to the run's log and counts it, then appends it to a file if the
 * sink names one. installAnalytics stores that sink in the runtime under kSinkKey; without it an
 * event stops after the log line.
 */
#include "game/services/analytics.hpp"

#include <cstdio>
#include <fstream>
#include <memory>

#include "engine/core/runtime.hpp"

namespace fo::game {

namespace {
constexpr const char* kSinkKey = "faceoff.analytics";
}

void installAnalytics(Runtime& rt, std::string logFile) {
    auto sink = std::make_shared<AnalyticsSink>();
    sink->logFile = std::move(logFile);
    rt.setValue(kSinkKey, sink);
}

void GA_Aanalytics::GA_CustomDesingEvent(Runtime& rt, std::string_view name) {
    if (name.empty()) {
        rt.log().debug("design event refused: the name is empty");
        return;
    }
    for (unsigned char c : name) {
        // A tab (0x09) is refused too, so the one between stamp and name stays the only one in a
        // line.
        if (c < 0x20 || c == 0x7f) {
            rt.log().debug("design event refused: '" + std::string(name) + "' holds a control character");
            return;
        }
    }
    rt.log().write("event", name);
    auto* sink = rt.value<AnalyticsSink>(kSinkKey);
    if (!sink) return;
    ++sink->written;
    if (sink->logFile.empty()) return;
    std::ofstream out(sink->logFile, std::ios::app);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f", rt.time().unscaledTime);
    if (out) out << stamp << '\t' << name << '\n';
    if (!out) {
        // Reported once: the game goes on, the run's log still has every event.
        if (sink->fileErrors++ == 0) rt.log().debug("design events: cannot append to " + sink->logFile);
    }
}

}  // namespace fo::game
