// A sound as the scene sets it: a clip of the engine's library by name, with its volume
// and pitch. An empty name is "no clip set".
#pragma once

#include <string>

namespace fo::game {

struct SoundClip {
    std::string name;
    float volume = 1;
    float pitch = 1;

    bool empty() const { return name.empty(); }
};

}  // namespace fo::game
