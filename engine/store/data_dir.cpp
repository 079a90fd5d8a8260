#include "engine/store/data_dir.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

namespace fo {

namespace {

// Permission bits cannot tell (a read-only mount, root, access lists), so this makes and
// removes a file the way the store will.
std::optional<std::string> whyNotWritable(const std::filesystem::path& dir) {
    const std::filesystem::path probe = dir / ".faceoff-write-check";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return std::string(std::strerror(errno));
    ::close(fd);
    std::error_code ec;
    std::filesystem::remove(probe, ec);
    return std::nullopt;
}

}  // namespace

std::filesystem::path resolveDataDir(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && *xdgDataHome) {
        std::filesystem::path xdg(xdgDataHome);
        // A relative value falls through to the home directory, just as an unset one does.
        if (xdg.is_absolute()) return xdg / "faceoff";
    }
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "faceoff";
    return {};
}

bool ensureDataDir(const std::filesystem::path& dir, std::string* error) {
    std::error_code ec;
    // A file in the way is the likeliest mistake (a path to the prefs file itself); name it
    // for what it is rather than as a failure to create.
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec)) {
        if (error) *error = "data directory " + dir.string() + " exists but is not a directory";
        return false;
    }
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        if (error) *error = "cannot create data directory " + dir.string() + ": " + ec.message();
        return false;
    }
    if (auto why = whyNotWritable(dir)) {
        if (error) *error = "cannot write in data directory " + dir.string() + ": " + *why;
        return false;
    }
    return true;
}

std::filesystem::path defaultDataDir(std::string* error) {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        // Services and some sandboxes run without HOME; the account still has one.
        if (const passwd* account = getpwuid(getuid())) home = account->pw_dir;
    }
    std::filesystem::path dir = resolveDataDir(std::getenv("XDG_DATA_HOME"), home);
    if (dir.empty()) {
        if (error) *error = "no data directory: neither XDG_DATA_HOME nor HOME is set";
        return {};
    }
    if (!ensureDataDir(dir, error)) return {};
    return dir;
}

}  // namespace fo
