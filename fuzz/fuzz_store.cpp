// Any bytes as the preferences file: it opens (or is set aside), every key reads, a write
// and a delete work or fail with a reason, and it closes; never a crash.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/sqlite_pref_store.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path& scratch() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("faceoff-fuzz-store-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::error_code ignored;
    fs::remove_all(scratch(), ignored);
    fs::create_directories(scratch());
    const fs::path file = scratch() / "prefs.sqlite3";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string report;
    auto store = fo::SqlitePrefStore::open(file, &report);
    if (!store) std::abort();  // always a usable store
    for (const fo::PrefEntry& e : store->allEntries()) {
        (void)store->getInt(e.key);
        (void)store->getString(e.key);
        (void)store->hasKey(e.key);
    }
    if (!store->setInt("AllTimesRed", 7) && store->lastError().empty()) std::abort();
    if (!store->setString("Favourite", "Pool") && store->lastError().empty()) std::abort();
    (void)store->deleteKey("Favourite");
    if (store->persistent() && store->getInt("AllTimesRed") != 7) std::abort();  // what is written reads back
    return 0;
}
