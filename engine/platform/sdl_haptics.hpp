// Haptics that rumble the first open SDL game controller, following controllers as they
// are plugged in and out. With none attached (or no rumble motor) it only records.
// Needs SDL_INIT_GAMECONTROLLER for controllers to appear; without it, it simply records.
#pragma once

#include <SDL.h>

#include "engine/platform/haptics.hpp"

namespace fo {

class SdlHaptics final : public Haptics {
public:
    explicit SdlHaptics(LogSink log = {});
    ~SdlHaptics() override;

    // SDL_CONTROLLERDEVICEADDED opens the controller if none is open yet;
    // SDL_CONTROLLERDEVICEREMOVED of ours closes it and looks for another.
    bool handleEvent(const SDL_Event& event) override;

    bool hasController() const { return controller_ != nullptr; }

protected:
    void rumble(float seconds, float intensity) override;

private:
    void openFirstAvailable();
    bool openAt(int deviceIndex);
    void close();

    SDL_GameController* controller_ = nullptr;
    SDL_JoystickID instance_ = -1;
    bool reportedNoRumble_ = false;
};

}  // namespace fo
