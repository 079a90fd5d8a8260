// The listener lists behind onClick / onValueChanged. Game code adds lambdas and sometimes
// clears them all when a screen is rebuilt; an id lets one listener be taken off again.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace fo {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint64_t;

    Id add(Listener fn) {
        if (!fn) throw std::invalid_argument("UiEvent::add: the listener is empty");
        listeners_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    bool remove(Id id) { return std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; }) > 0; }
    void removeAll() { listeners_.clear(); }
    size_t size() const { return listeners_.size(); }
    bool empty() const { return listeners_.empty(); }

    // Calls every listener in the order added. It runs over a copy, so a listener may add
    // or remove listeners (or destroy the widget's object) without breaking the loop.
    void invoke(Args... args) const {
        std::vector<Entry> copy = listeners_;
        for (const Entry& e : copy) e.fn(args...);
    }

private:
    struct Entry {
        Id id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    Id lastId_ = 0;
};

}  // namespace fo
