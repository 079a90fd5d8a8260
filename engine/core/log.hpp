// The run's logs: debug lines and the records the dump shows (design events, sounds,
// haptic pulses, advertising calls). Failures are never shown to the player; they land
// here as plain lines.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace fo {

struct LogEntry {
    float time = 0;
    uint64_t frame = 0;
    std::string category;  // "debug", "event", "sound", "haptic", "ad", "error"
    std::string text;
};

class Log {
public:
    // Entries kept per run; a long run drops the oldest so memory stays flat.
    static constexpr size_t kMaxEntries = 4000;

    void setClock(std::function<std::pair<float, uint64_t>()> clock) { clock_ = std::move(clock); }
    void setEcho(bool toStderr) { echo_ = toStderr; }

    void write(std::string_view category, std::string_view text);
    void debug(std::string_view text) { write("debug", text); }
    void error(std::string_view text);

    const std::deque<LogEntry>& entries() const { return entries_; }
    uint64_t errorCount() const { return errors_; }
    // Number of entries in a category ever written (not just those still kept).
    uint64_t count(std::string_view category) const;
    bool contains(std::string_view category, std::string_view needle) const;
    void clear() { entries_.clear(); }

private:
    std::function<std::pair<float, uint64_t>()> clock_;
    std::deque<LogEntry> entries_;
    uint64_t errors_ = 0;
    bool echo_ = false;
};

}  // namespace fo
