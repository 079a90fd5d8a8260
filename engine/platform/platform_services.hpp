// The platform-facing services the game uses, bundled so the app builds them in one call
// and routes SDL events to all of them in one place.
#pragma once

#include <memory>

#include "engine/platform/focus.hpp"
#include "engine/platform/haptics.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/platform/log_sink.hpp"
#include "engine/platform/low_memory.hpp"
#include "engine/platform/reachability.hpp"
#include "engine/platform/window_event.hpp"

namespace fo {

struct PlatformServices {
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<LinkOpener> links;
    Reachability reachability;
    LowMemory lowMemory;
    Focus focus;

    // Records haptics and links, touches no device and starts no process.
    static PlatformServices makeHeadless(LogSink log = {});
    // Rumbles SDL game controllers and opens links with xdg-open.
    static PlatformServices makeReal(LogSink log = {});

    // Offers the event to every service; true when one of them used it.
    bool handleEvent(const SDL_Event& event);
};

}  // namespace fo
