// The monkey's gestures: taps, presses on widgets, drags, long presses, two and three
// fingers at once, list flings and idle spells, each planned as what every finger does on
// each frame from now. The mix depends on the screen: the home screen gets more presses
// and list flings (so every built mini-game gets opened), a match more play.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"

namespace fo::tools {

struct PointerAction {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    int pointerId = 0;
    Vec2 screen;
};

struct Gesture {
    enum class Kind { Tap, Widget, Drag, LongPress, MultiTouch, Fling, Idle };
    Kind kind = Kind::Idle;
    // frames[i]: what happens before the i-th frame of the gesture (possibly nothing).
    // Every finger put down is lifted by the last frame.
    std::vector<std::vector<PointerAction>> frames;
};

const char* gestureName(Gesture::Kind kind);

// What the planner may know of the screen when a gesture starts.
struct ScreenState {
    enum class Where { Home, InLevel, Other };
    Where where = Where::Other;
    Vec2 size{540, 960};
    std::vector<Vec2> widgets;  // centres of the widgets that can be pressed now
    Rect list;                  // the home screen's list on screen (empty when none)
};

Gesture planGesture(const ScreenState& screen, Random& random);

}  // namespace fo::tools
