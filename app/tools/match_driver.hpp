// Plays mini-games the way the benchmark and the soak need, through the same screens a
// player uses: opens one from the home screen, presses the vs-computer button (or the
// two-player one where a mini-game has no computer), taps the play area at random — the
// red half against the computer, either half in a two-player match — and leaves through
// the exit button. Taps never land on a widget, so play never presses exit by chance.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/tools/game_view.hpp"
#include "engine/core/random.hpp"

namespace fo {
class Engine;
}

namespace fo::tools {

class MatchDriver {
public:
    // `runFrame` runs one headless frame (timed or not, as the caller wants).
    MatchDriver(Engine& engine, uint64_t seed, std::function<void()> runFrame);

    // GameManager::LoadLevelByHomeScreen, as the level's button does, then a frame.
    bool open(int level);
    // Presses the mode button once it can be pressed (within a second); false if it never
    // could. vsComputer() tells which one it was.
    bool chooseMode();
    bool vsComputer() const { return vsComputer_; }
    // One frame of play: now and then a finger taps a free point of its side.
    void playFrame();
    // Presses the exit button; false when it cannot be pressed now.
    bool pressExit();
    // Runs frames until the home screen is up after a scene reload; false after `seconds`.
    bool untilHome(float seconds);
    // Runs frames until the home screen is up, pressing through whatever stands before it
    // (a first run's welcome screen): after each second without it, the next widget that
    // can be pressed. False after `seconds`.
    bool reachHome(float seconds);
    // Runs `frames` frames, with any finger still down lifted on the first.
    void idle(int frames);

    // The finger the driver holds down, if any.
    bool fingerDown() const { return held_.has_value(); }
    uint64_t taps() const { return taps_; }

private:
    void frame();
    bool press(const std::optional<PressTarget>& target);

    Engine& engine_;
    Random random_;
    std::function<void()> runFrame_;
    bool vsComputer_ = false;
    std::optional<int> held_;  // frames left before the finger lifts
    int nextTap_ = 0;
    uint64_t taps_ = 0;
};

}  // namespace fo::tools
