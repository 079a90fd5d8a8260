// A dump of an object tree holding any strings (names, texts, stored values that are not
// UTF-8) is written whole and reads back as JSON; never a throw.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/harness/dump.hpp"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The bytes cut into strings at NUL, laid out as a tree: objects keyed by the even
    // strings, arrays of the odd ones, one level deeper every fourth string.
    nlohmann::json root = nlohmann::json::object();
    nlohmann::json* at = &root;
    std::string piece;
    int n = 0;
    // Keys are marked so a string never names both a value and the list beside it.
    auto place = [&] {
        if (n % 4 == 3) {
            nlohmann::json& child = (*at)["o:" + piece];
            child = nlohmann::json::object();
            at = &child;
        } else if (n % 2 == 0) {
            (*at)["k:" + piece] = piece;
        } else {
            nlohmann::json& list = (*at)["list"];
            if (!list.is_array()) list = nlohmann::json::array();
            list.push_back(piece);
        }
        ++n;
        piece.clear();
    };
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) place();
        else piece += static_cast<char>(data[i]);
    }
    place();
    static const fs::path out = fs::temp_directory_path() / ("faceoff-fuzz-dump-" + std::to_string(::getpid()) + ".json");
    std::string error;
    if (!fo::writeJsonFile(out.string(), root, &error)) std::abort();
    std::ifstream in(out);
    if (!nlohmann::json::accept(in)) std::abort();  // what was written is JSON
    if (fs::exists(out.string() + ".part")) std::abort();
    return 0;
}
