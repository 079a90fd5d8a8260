#include "game/kit/side_keys.hpp"

#include "engine/core/runtime.hpp"
#include "engine/input/input_system.hpp"
#include "game/kit/gated_input.hpp"

namespace fo::game {

const char* controlsLine() {
    return "Red: WASD + Space \u00b7 Blue: arrows + Enter";
}

namespace {

using Bindings = std::array<std::vector<std::string>, 6>;

Bindings bindings(bool red) {
    const std::string pad = red ? "pad0 " : "pad1 ";
    auto keys = [&](std::string key, const char* button) { return std::vector<std::string>{std::move(key), pad + button}; };
    if (red)
        return {keys("space", "a"), keys("left shift", "b"), keys("w", "dpup"),
                keys("s", "dpdown"), keys("a", "dpleft"), keys("d", "dpright")};
    Bindings blue{keys("return", "a"), keys("right shift", "b"), keys("up", "dpup"),
                  keys("down", "dpdown"), keys("left", "dpleft"), keys("right", "dpright")};
    // The keypad's Enter is Enter too.
    blue[0].push_back("keypad enter");
    return blue;
}

// How far the stick leans along a control's way; the buttons have none.
float lean(Vec2 stick, SideControl c) {
    switch (c) {
        case SideControl::Up: return stick.y;
        case SideControl::Down: return -stick.y;
        case SideControl::Left: return -stick.x;
        case SideControl::Right: return stick.x;
        default: return 0;
    }
}

}  // namespace

const std::vector<std::string>& SideKeys::keysFor(bool red, SideControl c) {
    static const Bindings redKeys = bindings(true), blueKeys = bindings(false);
    return (red ? redKeys : blueKeys)[index(c)];
}

void SideKeys::setRed(bool red) {
    if (red == red_) return;
    red_ = red;
    forget();
}

void SideKeys::forget() {
    for (State& s : state_) s.taken = s.pressed = s.released = s.byKey = false;
}

const std::array<SideKeys::State, 6>& SideKeys::refresh(Runtime& rt) {
    const uint64_t now = rt.time().frameCount;
    if (frame_ == now) return state_;
    // A hold is only ours if we saw every frame of it: after frames nobody read (the piece
    // hidden), what is down now may have been pressed behind the gate.
    const bool watched = frame_ + 1 == now;
    frame_ = now;
    const InputSystem* input = rt.findSystem<InputSystem>();
    const bool gate = input && inputGateOpen(rt);
    stick_ = input ? input->stick(red_ ? 0 : 1) : Vec2{};
    for (size_t i = 0; i < state_.size(); ++i) {
        State& s = state_[i];
        const auto c = static_cast<SideControl>(i);
        bool down = false, held = false;
        for (const std::string& k : keysFor(red_, c)) {
            down = down || (input && input->keyDown(k));
            held = held || (input && input->keyHeld(k));
        }
        // The stick leaning far enough is one more key of the direction it leans.
        const bool leaning = lean(stick_, c) > kStickPress;
        const bool keyHeld = held;
        down = down || (leaning && !s.stickWas);
        held = held || leaning;
        s.stickWas = leaning;

        s.pressed = s.released = s.byKey = false;
        if (!gate) {
            s.taken = false;
            continue;
        }
        if (!watched) s.taken = false;
        if (s.taken && !held) {
            s.taken = false;
            s.released = true;
        }
        if (down && !s.taken) {
            s.pressed = true;
            // A key down and up again inside one frame is a whole tap.
            s.taken = held;
            s.released = s.released || !held;
        }
        s.byKey = s.taken && keyHeld;
    }
    return state_;
}

Vec2 SideKeys::direction(Runtime& rt) {
    const auto& s = refresh(rt);
    if (!inputGateOpen(rt)) return {};
    // Keys are full tilt; the stick keeps its lean.
    auto on = [&](SideControl c) { return s[index(c)].byKey ? 1.0f : 0.0f; };
    Vec2 keys{on(SideControl::Right) - on(SideControl::Left), on(SideControl::Up) - on(SideControl::Down)};
    if (keys.sqrLength() > 0) return keys.normalized();
    if (stick_.length() < kStickDeadZone) return {};
    return stick_.sqrLength() > 1 ? stick_.normalized() : stick_;
}

}  // namespace fo::game
