// Where platform services send their one-line messages. The core owns the game's debug
// log; services take this sink so they can be used (and tested) without it.
#pragma once

#include <functional>
#include <string_view>

namespace fo {

using LogSink = std::function<void(std::string_view)>;

}  // namespace fo
