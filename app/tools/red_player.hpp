// The ladder's baseline player: one fixed way of playing that knows nothing of any game.
// It is the monkey run's gestures (taps, drags, long presses, several fingers at once, the
// side's keys and pad) kept to red's half of the screen and to red's own keys, started
// about four times a second from its seed, each running alongside the ones before it as a
// person's hands overlap. A finger that would come down on a widget (the restart or exit
// button) is left out with the rest of its stroke, and one that a widget took after all (it
// came up within the frame the finger landed in) slides off it and lifts at once, so play
// never leaves or restarts the match by chance; wheel turns and the menus' keys are left out too.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/tools/gestures.hpp"
#include "engine/core/random.hpp"

namespace fo {
class Engine;
}

namespace fo::tools {

class FrameStepper;

// Whether `key` (a monkey key's name) is one of red's own game keys: W A S D, Space, Left
// Shift and pad 0's buttons, never a menu key.
bool redSideKey(const std::string& key);

class RedPlayer {
public:
    RedPlayer(Engine& engine, FrameStepper& stepper, uint64_t seed);

    // What red does before the next frame: this frame's part of every gesture under way,
    // and a new gesture when one is due.
    void beforeFrame();
    // After the frame: a finger that landed on a widget after all (one that came up within
    // that frame, under a point that was free when it was planned) slides off it and lifts,
    // so it presses nothing.
    void afterFrame();
    uint64_t gestures() const { return started_; }

private:
    struct Flight {
        Gesture gesture;
        size_t next = 0;           // the gesture's frame to play next
        int idBase = 0;            // its fingers' ids are offset so flights never share one
        std::set<int> leftOut;     // fingers that came down on a widget, with their strokes
    };

    void start();
    void play(Flight& f);
    Vec2 onRedHalf(Vec2 planned) const;

    Engine& engine_;
    FrameStepper& stepper_;
    Random random_;
    std::vector<Flight> flights_;
    std::vector<int> landed_;  // fingers put down before this frame
    int untilNext_ = 0;
    uint64_t started_ = 0;
};

}  // namespace fo::tools
