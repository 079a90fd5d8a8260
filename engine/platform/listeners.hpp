// A list of callbacks with ids, for services several systems listen to (focus loss
// pauses both the match and the music). Removing a listener while notifying is safe.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace fo {

using ListenerId = std::uint64_t;

template <typename... Args>
class Listeners {
public:
    using Callback = std::function<void(Args...)>;

    ListenerId add(Callback callback) {
        ListenerId id = ++lastId_;
        entries_.push_back({id, std::move(callback)});
        return id;
    }

    void remove(ListenerId id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }

    // Calls each listener present when notification starts and still present when its
    // turn comes, so a listener may remove itself or another one from inside its callback.
    void notify(Args... args) const {
        std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            bool present = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == e.id; });
            if (present && e.callback) e.callback(args...);
        }
    }

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        ListenerId id;
        Callback callback;
    };
    std::vector<Entry> entries_;
    ListenerId lastId_ = 0;
};

}  // namespace fo
