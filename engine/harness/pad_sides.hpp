// Which side a game controller plays: the first pad connected is red (side 0), the next
// blue (side 1), and a pad pulled out frees its side for the next one plugged in. SDL's
// own player index is not used: it follows the driver's slot numbering, so two pads could
// both claim side 0, or a lone pad sit at side 3 and drive nobody.
#pragma once

#include <SDL2/SDL.h>

#include <map>
#include <optional>

#include "engine/core/math.hpp"

namespace fo {

class PadSides {
public:
    // The pad's side, taking the lowest free one the first time it is seen.
    int sideOf(SDL_JoystickID pad);
    // Frees the pad's side and returns it; null when the pad had none.
    std::optional<int> remove(SDL_JoystickID pad);
    bool known(SDL_JoystickID pad) const { return sides_.count(pad) > 0; }
    // Records one axis of the pad's left stick (SDL's raw value, y down) and returns the
    // whole stick as the game reads it: -1..1 each way, y up.
    Vec2 moveLeftStick(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value);

private:
    struct Pad {
        int side = 0;
        Vec2 stick;
    };
    std::map<SDL_JoystickID, Pad> sides_;
};

}  // namespace fo
