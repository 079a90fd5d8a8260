/*
 * Keeps preferences in a sorted map behind the base class's typed getters and setters, which reach
 * it through the overrides here. Every write succeeds, so none of these overrides calls fail(),
 * and entries() gets its key order from the map's own iteration.
 */
#include "engine/store/memory_pref_store.hpp"

namespace fo {

MemoryPrefStore::MemoryPrefStore(const std::vector<PrefEntry>& initial) {
    // When a key occurs twice, the later entry wins.
    for (const PrefEntry& entry : initial) values_.insert_or_assign(entry.key, entry.value);
}

std::optional<PrefValue> MemoryPrefStore::lookup(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool MemoryPrefStore::store(std::string_view key, const PrefValue& value) {
    auto it = values_.find(key);
    if (it == values_.end()) values_.emplace(std::string(key), value);
    else it->second = value;
    return true;
}

bool MemoryPrefStore::erase(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    return true;
}

bool MemoryPrefStore::eraseAll() {
    values_.clear();
    return true;
}

std::vector<PrefEntry> MemoryPrefStore::entries() const {
    std::vector<PrefEntry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back({key, value});
    return out;
}

}  // namespace fo
