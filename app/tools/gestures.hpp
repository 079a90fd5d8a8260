// The monkey's gestures: taps, presses on widgets, drags, long presses, two and three
// fingers at once, list flings, idle spells, key presses (game, menu and pad keys, pad
// sticks) and wheel turns, each planned as what every finger does on
// each frame from now. The mix depends on the screen: the home screen gets more presses
// and list flings (so every built mini-game gets opened), a match more play.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"

namespace fo::tools {

// One thing done before a frame: a finger's down, move or up, or a key, a wheel turn, a
// pad's stick.
struct PointerAction {
    enum class Kind { Down, Move, Up, Key, Wheel, Stick };
    Kind kind = Kind::Down;
    int pointerId = 0;  // a finger, or the pad of a stick
    Vec2 screen;        // where a finger or the wheel is, or the stick's value
    std::string key;
    bool keyDown = false;
    float notches = 0;
    bool isPointer() const { return kind == Kind::Down || kind == Kind::Move || kind == Kind::Up; }
};

// What the monkey presses: the mini-games' keys, the menus' keys and pad buttons.
const std::vector<std::string>& monkeyKeys();

struct Gesture {
    enum class Kind { Tap, Widget, Drag, LongPress, MultiTouch, Fling, Idle, Keys, Wheel };
    Kind kind = Kind::Idle;
    // frames[i]: what happens before the i-th frame of the gesture (possibly nothing).
    // Every finger put down is lifted, every key released and every stick centred by the
    // last frame.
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
