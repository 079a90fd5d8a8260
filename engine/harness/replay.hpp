// Replay files script a run, one command a line ('#' starts a comment):
//   wait S | tap X Y | down ID X Y | move ID X Y | up ID | tap-object PATH | press PATH |
//   key NAME down|up | wheel X Y DY | stick PAD X Y | pref set KEY int|float|string VALUE |
//   dump FILE | screenshot FILE
// Coordinates are screen pixels of the run's --size. A wheel turns DY notches over X Y
// (more than 0: away from the player, up the list); a stick holds pad PAD's left stick at
// X Y (each -1..1, y up) until the next stick line for that pad. A bad line stops the run before it
// starts, naming the file, the line and what is wrong.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace fo {

struct ReplayCommand {
    enum class Kind { Wait, Tap, Down, Move, Up, TapObject, Press, Key, Wheel, Stick, PrefSet, Dump, Screenshot };
    Kind kind = Kind::Wait;
    int line = 0;
    float seconds = 0;
    int pointerId = 0;  // a pointer, or the pad of a stick line
    Vec2 position;      // screen pixels, or a stick's value
    float notches = 0;  // a wheel's turn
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
