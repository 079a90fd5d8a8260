/*
 * Moves an unusable file out of the way by trying candidate names until a rename succeeds.
 * moveAside gets each candidate from damagedName and passes it to renameNoReplace, which returns 0
 * or an errno value. A taken name leads to the next attempt, while another error ends the search.
 * The companion files follow only after the main file has moved, so they share its final name.
 */
#include "engine/store/damaged_file.hpp"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace fo {
namespace {

// Upper bound on name collisions before giving up: far beyond anything but a bug.
constexpr int kMaxAttempts = 1000;

// Links are not followed, so a dangling link counts as taken. So does a path whose status cannot
// be read, since only a definite "not found" means free.
bool pathTaken(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
}

// Renames without ever replacing an existing target. renameat2 does that atomically; on
// file systems that lack it the check-then-rename fallback is fine for a single game process.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // These two codes mean the call or its flag is unsupported; others, including EEXIST, are real
    // answers and go back to the caller.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (pathTaken(to)) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

void moveSidecar(const std::filesystem::path& path, const std::filesystem::path& aside,
                 const char* suffix) {
    std::filesystem::path from = path.string() + suffix;
    if (pathTaken(from)) renameNoReplace(from, aside.string() + suffix);
}

}  // namespace

std::filesystem::path damagedName(const std::filesystem::path& path, std::time_t when, int attempt) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = path.string() + ".damaged-" + stamp;
    if (attempt > 1) name += "-" + std::to_string(attempt);
    return name;
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path, std::time_t when,
                                               std::string* error) {
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        std::filesystem::path aside = damagedName(path, when, attempt);
        int rc = renameNoReplace(path, aside);
        if (rc == EEXIST || rc == ENOTEMPTY) continue;
        if (rc != 0) {
            if (error) *error = "cannot rename " + path.string() + ": " + std::strerror(rc);
            return std::nullopt;
        }
        moveSidecar(path, aside, "-wal");
        moveSidecar(path, aside, "-journal");
        std::error_code ignored;
        std::filesystem::remove(path.string() + "-shm", ignored);
        return aside;
    }
    if (error) *error = "every damaged-file name for " + path.string() + " is already taken";
    return std::nullopt;
}

}  // namespace fo
