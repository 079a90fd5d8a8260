// Whether the game window has the player's attention. Losing it pauses the match and the
// sound; regaining it lets them resume. Repeated events for the same state (window
// managers send them) reach listeners once.
#pragma once

#include "engine/platform/listeners.hpp"
#include "engine/platform/window_event.hpp"

namespace fo {

class Focus {
public:
    // The game starts in front of the player; SDL reports a loss if that is not so.
    explicit Focus(bool focused = true) : focused_(focused) {}

    ListenerId addListener(std::function<void(bool focused)> callback) { return listeners_.add(std::move(callback)); }
    void removeListener(ListenerId id) { listeners_.remove(id); }

    bool focused() const { return focused_; }

    // Window focus gained/lost, and on mobile systems the app going to and coming back
    // from the background. True when the event was one of those.
    bool handleEvent(const SDL_Event& event);
    // Sets the state directly (headless runs, tests); listeners hear only real changes.
    void setFocused(bool focused);

private:
    bool focused_;
    Listeners<bool> listeners_;
};

}  // namespace fo
