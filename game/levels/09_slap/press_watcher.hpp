// Finds the presses that began since the last look, each once. A hand reads the raw
// pointers itself and tests each new press against its own collider, so two hands that
// overlap never steal each other's touches, and both players can press at the same time.
// A press that a user-interface widget took (the restart or exit button) is nobody's hand.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/input/input_system.hpp"

namespace fo::game {

class PressWatcher {
public:
    // Calls `fn` for every press not seen before that landed on no widget; every press is
    // remembered as seen, also when `fn` is not called, so a press made while input was
    // closed never acts later.
    void forEachNewPress(const InputSystem& input, bool take, const std::function<void(const PointerState&)>& fn);
    void forget() { seen_.clear(); }

private:
    std::vector<std::pair<int, float>> seen_;  // pointer id, press time
};

}  // namespace fo::game
