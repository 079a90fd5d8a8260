// The window system's event as the public headers see it: SDL's own event type, declared
// and never defined here, so only the sources that read events include SDL.
#pragma once

union SDL_Event;
