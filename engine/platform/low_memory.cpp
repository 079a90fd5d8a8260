/*
 * Turns SDL's low-memory event into raise() and declines other events.
 */
#include "engine/platform/low_memory.hpp"

#include <SDL2/SDL.h>

namespace fo {

bool LowMemory::handleEvent(const SDL_Event& event) {
    if (event.type != SDL_APP_LOWMEMORY) return false;
    raise();
    return true;
}

}  // namespace fo
