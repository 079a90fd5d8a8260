#include "engine/platform/xdg_link_opener.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace fo {

XdgLinkOpener::XdgLinkOpener(LogSink log, std::string program)
    : LinkOpener(std::move(log)), program_(std::move(program)) {}

XdgLinkOpener::~XdgLinkOpener() { reapFinished(); }

bool XdgLinkOpener::launch(const std::string& url) {
    reapFinished();

    // The child starts with default signal handling and nothing blocked, whatever the game
    // (or SDL) set up, and reads from /dev/null rather than the game's terminal.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int sig : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, sig);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    // argv wants mutable strings; these copies live until the spawn returns.
    std::string program = program_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, program.c_str(), &actions, &attr, argv, environ);

    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        log("link not opened: cannot start " + program_ + ": " + std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    return true;
}

std::size_t XdgLinkOpener::reapFinished() {
    std::size_t reaped = 0;
    std::erase_if(children_, [&](pid_t pid) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == 0 || (done < 0 && errno == EINTR)) return false;  // still running, or ask again later
        // -1 (ECHILD): someone else collected it, e.g. SIGCHLD set to SIG_IGN; forget it.
        if (done == pid) {
            ++reaped;
            if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
                log(program_ + " failed to open a link (exit status " + std::to_string(WEXITSTATUS(status)) + ")");
            else if (WIFSIGNALED(status))
                log(program_ + " was killed by signal " + std::to_string(WTERMSIG(status)));
        }
        return true;
    });
    return reaped;
}

}  // namespace fo
