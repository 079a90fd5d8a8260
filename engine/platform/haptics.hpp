// Rumble feedback for hits and goals. Every accepted play is recorded with the game time
// it happened at, so tests and headless runs can check what a player would have felt;
// SdlHaptics additionally rumbles a game controller.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/platform/log_sink.hpp"
#include "engine/platform/window_event.hpp"

namespace fo {

struct HapticEvent {
    double time = 0;       // game clock when played, seconds
    std::string pattern;   // e.g. "goal", "hit.light"
    float duration = 0;    // seconds
    float intensity = 0;   // 0..1
    bool operator==(const HapticEvent&) const = default;
};

class Haptics {
public:
    // Enough history for any test or debug overlay; older plays are dropped so a long
    // session does not grow without bound.
    static constexpr std::size_t kHistoryLimit = 256;

    explicit Haptics(LogSink log = {}) : log_(std::move(log)) {}
    virtual ~Haptics() = default;
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    // The caller owns the clock (the game's, which stops while paused).
    void setTime(double seconds) { time_ = seconds; }
    double time() const { return time_; }

    // Refuses, with a log line, an empty pattern name, a duration that is not a positive
    // finite number of seconds, or a NaN intensity. Intensity is clamped to 0..1.
    bool play(std::string_view pattern, float seconds, float intensity = 1.0f);

    const std::deque<HapticEvent>& played() const { return played_; }
    void clearPlayed() { played_.clear(); }

    // Lets a device-backed implementation follow controllers being plugged in.
    virtual bool handleEvent(const SDL_Event&) { return false; }

protected:
    // Called for every accepted play; the recording stand-in has nothing to shake.
    virtual void rumble(float /*seconds*/, float /*intensity*/) {}
    void log(std::string_view message) const {
        if (log_) log_(message);
    }

private:
    LogSink log_;
    double time_ = 0;
    std::deque<HapticEvent> played_;
};

}  // namespace fo
