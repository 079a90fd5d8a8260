/*
 * Remembers finger and press-time pairs between calls and reports those that are new, dropping
 * each pair once its press leaves the pointer list.
 */
#include "game/kit/press_watcher.hpp"

#include <algorithm>

namespace fo::game {

void PressWatcher::forEachNewPress(const InputSystem& input, bool take,
                                   const std::function<void(const PointerState&)>& fn) {
    const std::vector<PointerState>& pointers = input.pointers();
    // Presses that have gone from the list cannot come back under the same time.
    std::erase_if(seen_, [&](const std::pair<int, float>& s) {
        return std::none_of(pointers.begin(), pointers.end(),
                            [&](const PointerState& p) { return p.id == s.first && p.pressTime == s.second; });
    });
    for (const PointerState& p : pointers) {
        std::pair<int, float> key{p.id, p.pressTime};
        if (std::find(seen_.begin(), seen_.end(), key) != seen_.end()) continue;
        // Recorded before the test below, so a refusal is final: a press first seen with `take`
        // false is skipped next time, even if `take` is true by then.
        seen_.push_back(key);
        if (take && !p.target && !p.cancelled) fn(p);
    }
}

}  // namespace fo::game
