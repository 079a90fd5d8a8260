// Opens links with the desktop's xdg-open, started directly with posix_spawnp — no shell
// ever sees the URL, so nothing in it can be run as a command. The game does not wait for
// the browser: finished openers are reaped without blocking on the next open() or
// whenever reapFinished() is called (the game loop may call it now and then).
#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/platform/link_opener.hpp"

namespace fo {

class XdgLinkOpener final : public LinkOpener {
public:
    // `program` is looked up on PATH; tests substitute a harmless one.
    explicit XdgLinkOpener(LogSink log = {}, std::string program = "xdg-open");
    // Reaps what has finished; an opener still running is left to finish on its own
    // (waiting here could hang the game's exit on a slow browser start).
    ~XdgLinkOpener() override;

    // Collects openers that have exited, logging a failure status. Returns how many.
    std::size_t reapFinished();
    std::size_t running() const { return children_.size(); }

protected:
    bool launch(const std::string& url) override;

private:
    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace fo
