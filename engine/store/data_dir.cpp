/*
 * Works out where saved data lives and makes sure the directory exists. defaultDataDir reads the
 * environment and passes the values to resolveDataDir, which only computes a path, then has
 * ensureDataDir create it on disk. An empty path signals failure at either stage.
 */
#include "engine/store/data_dir.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace fo {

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
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        if (error) *error = "cannot create data directory " + dir.string() + ": " + ec.message();
        return false;
    }
    // An existing directory is no error for create_directories, and a link to a directory also
    // passes this test.
    if (!std::filesystem::is_directory(dir, ec)) {
        if (error) *error = "data directory " + dir.string() + " exists but is not a directory";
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
