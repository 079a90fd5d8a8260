// One side's keys and game pad, read the way a finger is: only while the match's input gate
// is open, and only from a press that began while it was open. A key already down when the
// gate opened, or held through a restart or a decided match (the piece calls forget()), does
// nothing until it is lifted and pressed again, so nobody's held key plays the next match.
//
// Red (the bottom) plays W A S D with Space, Left Shift as its second button, and pad 0;
// blue (the top) plays the arrows with Enter, Right Shift as its second button, and pad 1.
// On a pad the left stick and the dpad are the directions, A the button and B the second.
// The piece that owns a SideKeys asks it something every frame, from its own update; a
// frame nobody asked about ends every hold without a lift (a hidden piece saw nothing of
// what was pressed meanwhile). Every answer is this frame's, whichever is asked first.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/base/enums.hpp"
#include "engine/core/math.hpp"

namespace fo {
class Runtime;
}

namespace fo::game {

enum class SideControl { Button, Second, Up, Down, Left, Right };

// The controls as one line a panel can show.
const char* controlsLine();

class SideKeys {
public:
    // How far the pad's stick must lean to count as a direction pressed.
    static constexpr float kStickPress = 0.5f;
    // Below this the stick reads as centred.
    static constexpr float kStickDeadZone = 0.2f;

    explicit SideKeys(bool red = true) : red_(red) {}
    void setRed(bool red);
    bool red() const { return red_; }

    // Began this frame with the gate open.
    bool pressed(Runtime& rt, SideControl c) { return refresh(rt)[index(c)].pressed; }
    // Down since a press that was taken, and the gate still open.
    bool held(Runtime& rt, SideControl c) { return refresh(rt)[index(c)].taken; }
    // A taken press lifted this frame with the gate open. A press whose gate closed under it
    // never reports its lift.
    bool released(Runtime& rt, SideControl c) { return refresh(rt)[index(c)].released; }
    // The side's direction, y up: the held direction keys, else the pad's stick; zero while
    // the gate is closed.
    Vec2 direction(Runtime& rt);

    // Every key down now is spent: it must be lifted and pressed again to count.
    void forget();

    // The key names (and the side's pad buttons) bound to a control.
    static const std::vector<std::string>& keysFor(bool red, SideControl c);

private:
    struct State {
        bool taken = false, pressed = false, released = false;
        bool byKey = false;     // taken and held by a key rather than the stick
        bool stickWas = false;  // the stick leaned this way last frame
    };
    static size_t index(SideControl c) { return static_cast<size_t>(c); }
    const std::array<State, 6>& refresh(Runtime& rt);

    bool red_;
    std::array<State, 6> state_{};
    Vec2 stick_;
    uint64_t frame_ = UINT64_MAX;
};

}  // namespace fo::game
