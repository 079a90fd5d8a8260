/*
 * Appends entries to a bounded queue, optionally echoing them to stderr, and answers queries by
 * scanning that queue.
 */
#include "engine/core/log.hpp"

#include <cstdio>

namespace fo {

void Log::write(std::string_view category, std::string_view text) {
    LogEntry e;
    // Without a clock, time and frame stay 0.
    if (clock_) std::tie(e.time, e.frame) = clock_();
    e.category = category;
    e.text = text;
    // A string_view need not end in a null, so the length is passed explicitly.
    if (echo_) std::fprintf(stderr, "[%8.3f] %s: %.*s\n", e.time, e.category.c_str(),
                            static_cast<int>(text.size()), text.data());
    entries_.push_back(std::move(e));
    if (entries_.size() > kMaxEntries) entries_.pop_front();
}

void Log::error(std::string_view text) {
    // This counter survives both trimming and clear().
    ++errors_;
    write("error", text);
}

uint64_t Log::count(std::string_view category) const {
    uint64_t n = 0;
    for (const auto& e : entries_) n += e.category == category;
    return n;
}

bool Log::contains(std::string_view category, std::string_view needle) const {
    for (const auto& e : entries_)
        if (e.category == category && e.text.find(needle) != std::string::npos) return true;
    return false;
}

}  // namespace fo
