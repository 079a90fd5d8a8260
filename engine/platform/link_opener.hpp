// Opens web links from the game (credits, the game's page) in the player's browser.
// Every link is checked by isOpenableLink() first; a refused one is logged and dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/log_sink.hpp"

namespace fo {

class LinkOpener {
public:
    explicit LinkOpener(LogSink log = {}) : log_(std::move(log)) {}
    virtual ~LinkOpener() = default;
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;

    // True when the link was accepted and handed on. Never blocks.
    bool open(std::string_view url);

protected:
    // Receives only links that passed the checks.
    virtual bool launch(const std::string& url) = 0;
    void log(std::string_view message) const {
        if (log_) log_(message);
    }

private:
    LogSink log_;
};

// The stand-in for tests and headless runs: remembers accepted links, starts nothing.
class RecordingLinkOpener final : public LinkOpener {
public:
    using LinkOpener::LinkOpener;
    const std::vector<std::string>& opened() const { return opened_; }

protected:
    bool launch(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }

private:
    std::vector<std::string> opened_;
};

}  // namespace fo
