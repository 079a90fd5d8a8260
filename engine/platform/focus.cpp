/*
 * Turns SDL window and app-lifecycle events into one focused flag; both kinds go through
 * setFocused(), which notifies the listeners.
 */
#include "engine/platform/focus.hpp"

#include <SDL2/SDL.h>

namespace fo {

bool Focus::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                setFocused(true);
                return true;
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                setFocused(false);
                return true;
            }
            return false;
        case SDL_APP_WILLENTERBACKGROUND:
            setFocused(false);
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            setFocused(true);
            return true;
        default:
            return false;
    }
}

void Focus::setFocused(bool focused) {
    if (focused == focused_) return;
    // Stored before the listeners run, so one that calls focused() from its callback sees the new
    // state.
    focused_ = focused;
    listeners_.notify(focused);
}

}  // namespace fo
