// Keys pressed as a person presses them on a headless game: each one down for a frame and
// lifted, one after another, so every press is a frame of its own.
#pragma once

#include <initializer_list>
#include <string>

namespace fo::game::testing {

template <class Fixture>
void tapKeys(Fixture& f, std::initializer_list<std::string> names) {
    for (const std::string& name : names) {
        f.key(name, true);
        f.step();
        f.key(name, false);
        f.step();
    }
}

}  // namespace fo::game::testing
