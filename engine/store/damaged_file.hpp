// Setting an unusable preferences file aside instead of deleting it, so a player's
// statistics can still be recovered by hand and the game can start fresh.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace fo {

// "<name>.damaged-YYYYmmdd-HHMMSS" in local time for attempt 1, then "...-2", "...-3".
std::filesystem::path damagedName(const std::filesystem::path& path, std::time_t when, int attempt);

// Renames `path` (a file, a directory or a symlink) to the first damaged name not yet
// taken, never replacing anything. SQLite's -wal and -journal files travel with it (a stale
// WAL would otherwise be replayed into the fresh store); the -shm index is only a cache and
// is removed. Returns the new name, or nothing with `error` saying why.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path, std::time_t when,
                                               std::string* error);

}  // namespace fo
