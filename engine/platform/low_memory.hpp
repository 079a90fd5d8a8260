// Tells listeners the system is short of memory (SDL_APP_LOWMEMORY on mobile systems),
// so caches such as rendered text can be dropped before the game is killed.
#pragma once

#include "engine/platform/listeners.hpp"
#include "engine/platform/window_event.hpp"

namespace fo {

class LowMemory {
public:
    ListenerId addListener(std::function<void()> callback) { return listeners_.add(std::move(callback)); }
    void removeListener(ListenerId id) { listeners_.remove(id); }

    // True when the event was a low-memory warning (and listeners were told).
    bool handleEvent(const SDL_Event& event);
    // Raises the warning directly: headless runs and tests have no SDL event queue.
    void raise() { listeners_.notify(); }

private:
    Listeners<> listeners_;
};

}  // namespace fo
