// Any bytes as a command line (NUL separates the words): either options, or one line saying
// what is wrong; never a crash.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/harness/options.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) args.emplace_back();
        else args.back() += static_cast<char>(data[i]);
    }
    if (args.back().empty()) args.pop_back();
    fo::OptionsResult r = fo::parseOptions(args);
    if (!r.options && r.error.empty()) std::abort();  // a refusal always says why
    if (r.options && (r.options->width <= 0 || r.options->height <= 0)) std::abort();
    return 0;
}
