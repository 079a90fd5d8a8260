// Finds the presses that began since the last look, each once, for a piece that reads the
// raw pointers itself rather than taking touches as GatedPointer does: a piece that tests
// every new press against its own area, so two pieces that overlap never steal each other's
// touches and both players can press at the same time.
//
// A press is known by its finger and its press time, not by its phase: a tap may begin and
// end within one frame, and is then seen once, already ended. A press that a user-interface
// widget took (the restart or exit button) or that the system cancelled is nobody's.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/input/input_system.hpp"

namespace fo::game {

class PressWatcher {
public:
    // Calls `fn` for every press not seen before that landed on no widget, when `take` (the
    // piece takes input now: its side plays and the input gate is open). Every press is
    // remembered as seen, also when `fn` is not called, so a press made while input was
    // closed never acts later.
    void forEachNewPress(const InputSystem& input, bool take, const std::function<void(const PointerState&)>& fn);
    // Forgets every press seen (a piece hidden or reset): a finger still down counts as new.
    void forget() { seen_.clear(); }

private:
    std::vector<std::pair<int, float>> seen_;  // finger, press time
};

}  // namespace fo::game
