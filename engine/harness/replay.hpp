// Replay files script a run, one command a line ('#' starts a comment):
//   wait S | tap X Y | down ID X Y | move ID X Y | up ID | tap-object PATH | press PATH |
//   key NAME down|up | pref set KEY int|float|string VALUE | dump FILE | screenshot FILE
// Coordinates are screen pixels of the run's --size. A bad line stops the run before it
// starts, naming the file, the line and what is wrong.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace fo {

struct ReplayCommand {
    enum class Kind { Wait, Tap, Down, Move, Up, TapObject, Press, Key, PrefSet, Dump, Screenshot };
    Kind kind = Kind::Wait;
    int line = 0;
    float seconds = 0;
    int pointerId = 0;
    Vec2 position;
    std::string text;      // path, key name, pref key, file
    std::string prefType;  // int | float | string
    std::string value;     // pref value, as written
    bool down = false;
};

struct ReplayScript {
    std::string source;  // file name for messages
    std::vector<ReplayCommand> commands;
};

// Parses a whole script. On error returns nullopt and sets `error` to
// "<source>:<line>: <reason>".
std::optional<ReplayScript> parseReplay(const std::string& text, const std::string& source, std::string* error);
std::optional<ReplayScript> loadReplay(const std::string& path, std::string* error);

}  // namespace fo
