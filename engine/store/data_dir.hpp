// Where the game keeps its saved data: $XDG_DATA_HOME/faceoff, else
// ~/.local/share/faceoff, unless the player passes --data-dir DIR.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace fo {

inline constexpr std::string_view kPrefsFileName = "prefs.sqlite3";

// The directory from the two environment values (either may be null). A relative
// XDG_DATA_HOME is ignored, as the XDG rules require. Empty when neither gives a location.
std::filesystem::path resolveDataDir(const char* xdgDataHome, const char* home);

// Creates `dir` and its parents. False, with `error` naming the directory and the reason,
// when it cannot be created, something that is not a directory is in the way, or no file
// can be written in it.
bool ensureDataDir(const std::filesystem::path& dir, std::string* error);

// resolveDataDir() over the real environment (HOME falling back to the password database),
// created on disk. Empty, with `error` set, when there is no location or it cannot be made.
std::filesystem::path defaultDataDir(std::string* error = nullptr);

inline std::filesystem::path prefsPathIn(const std::filesystem::path& dataDir) {
    return dataDir / kPrefsFileName;
}

}  // namespace fo
