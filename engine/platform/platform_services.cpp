/*
 * Chooses the haptics and link implementations and passes events on; the other services are the
 * same in both bundles. Both factories hand one log to two services.
 */
#include "engine/platform/platform_services.hpp"

#include "engine/platform/sdl_haptics.hpp"
#include "engine/platform/xdg_link_opener.hpp"

namespace fo {

PlatformServices PlatformServices::makeHeadless(LogSink log) {
    PlatformServices services;
    services.haptics = std::make_unique<Haptics>(log);
    services.links = std::make_unique<RecordingLinkOpener>(log);
    return services;
}

PlatformServices PlatformServices::makeReal(LogSink log) {
    PlatformServices services;
    services.haptics = std::make_unique<SdlHaptics>(log);
    services.links = std::make_unique<XdgLinkOpener>(log);
    return services;
}

bool PlatformServices::handleEvent(const SDL_Event& event) {
    bool used = false;
    // The call stands left of || so that an earlier true cannot skip it.
    if (haptics) used = haptics->handleEvent(event) || used;
    used = lowMemory.handleEvent(event) || used;
    used = focus.handleEvent(event) || used;
    return used;
}

}  // namespace fo
