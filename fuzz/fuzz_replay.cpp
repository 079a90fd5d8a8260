// Any bytes as a replay file: either commands, each with its line and valid names, or one
// error naming the file and a line of it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/harness/replay.hpp"
#include "engine/store/pref_store.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = fo::parseReplay(text, "fuzz.replay", &error);
    if (!script) {
        // "fuzz.replay:<line>: <reason>"
        if (error.rfind("fuzz.replay:", 0) != 0 || error.find(": ", 12) == std::string::npos) std::abort();
        return 0;
    }
    int last = 0;
    for (const fo::ReplayCommand& c : script->commands) {
        if (c.line <= last) std::abort();  // lines only go forward
        last = c.line;
        if (!fo::isValidUtf8(c.text) && c.kind != fo::ReplayCommand::Kind::PrefSet &&
            c.kind != fo::ReplayCommand::Kind::Press && c.kind != fo::ReplayCommand::Kind::TapObject)
            std::abort();  // key and file names are checked
        if (c.kind == fo::ReplayCommand::Kind::Wait && !(c.seconds >= 0)) std::abort();
    }
    return 0;
}
