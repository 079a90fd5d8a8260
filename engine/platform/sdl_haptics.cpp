#include "engine/platform/sdl_haptics.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace fo {

SdlHaptics::SdlHaptics(LogSink log) : Haptics(std::move(log)) { openFirstAvailable(); }

SdlHaptics::~SdlHaptics() { close(); }

bool SdlHaptics::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        if (!controller_) openAt(event.cdevice.which);  // `which` is a device index here
        return true;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        if (controller_ && event.cdevice.which == instance_) {  // ...and an instance id here
            close();
            openFirstAvailable();
        }
        return true;
    }
    return false;
}

void SdlHaptics::rumble(float seconds, float intensity) {
    if (!controller_ || intensity <= 0) return;
    auto strength = static_cast<Uint16>(std::lround(intensity * 65535.0f));
    // SDL takes whole milliseconds; a play is seconds long at most, so clamping only
    // guards against absurd requests overflowing.
    double ms = std::min(static_cast<double>(seconds) * 1000.0, 60000.0);
    auto duration = static_cast<Uint32>(std::max(1.0, ms));
    if (SDL_GameControllerRumble(controller_, strength, strength, duration) != 0 && !reportedNoRumble_) {
        reportedNoRumble_ = true;  // once per controller: the game rumbles often
        log(std::string("haptics: controller cannot rumble: ") + SDL_GetError());
    }
}

void SdlHaptics::openFirstAvailable() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    for (int i = 0, n = SDL_NumJoysticks(); i < n && !controller_; ++i)
        if (SDL_IsGameController(i)) openAt(i);
}

bool SdlHaptics::openAt(int deviceIndex) {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return false;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        log("haptics: cannot open controller " + std::to_string(deviceIndex) + ": " + SDL_GetError());
        return false;
    }
    controller_ = controller;
    instance_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    reportedNoRumble_ = false;
    const char* name = SDL_GameControllerName(controller);
    log(std::string("haptics: rumbling controller \"") + (name ? name : "unnamed") + "\"");
    return true;
}

void SdlHaptics::close() {
    // After SDL_Quit the controller is already gone; closing it again would touch freed memory.
    if (controller_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    instance_ = -1;
}

}  // namespace fo
