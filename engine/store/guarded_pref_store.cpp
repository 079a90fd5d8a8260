/*
 * Reads are answered from values_ alone, while each change goes to values_ first and then to
 * inner_ if there is one. When inner_ refuses a change, recover() copies values_ into a
 * replacement store or drops to memory only. That order matters: the copy already includes the
 * change that failed.
 */
#include "engine/store/guarded_pref_store.hpp"

#include <utility>

namespace fo {

namespace {

// Calls the setter matching the held type. A type added to PrefValue needs its own branch, or
// std::get throws.
bool put(PrefStore& store, const std::string& key, const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) return store.setInt(key, *i);
    if (const float* f = std::get_if<float>(&value)) return store.setFloat(key, *f);
    return store.setString(key, std::get<std::string>(value));
}

}  // namespace

// A null `inner` starts an empty, memory-only store.
GuardedPrefStore::GuardedPrefStore(std::unique_ptr<PrefStore> inner, Replace replace, Notice notice)
    : inner_(std::move(inner)), replace_(std::move(replace)), notice_(std::move(notice)) {
    if (inner_)
        for (PrefEntry& e : inner_->allEntries()) values_.emplace(std::move(e.key), std::move(e.value));
}

std::optional<PrefValue> GuardedPrefStore::lookup(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

// Returns true even when the file refused the value, since memory holds it.
bool GuardedPrefStore::store(std::string_view key, const PrefValue& value) {
    values_.insert_or_assign(std::string(key), value);
    if (inner_ && !put(*inner_, std::string(key), value)) recover(inner_->lastError());
    return true;
}

bool GuardedPrefStore::erase(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    if (inner_ && !inner_->deleteKey(key)) recover(inner_->lastError());
    return true;
}

// After a failure here recover() has nothing to copy, so the fresh file starts empty.
bool GuardedPrefStore::eraseAll() {
    values_.clear();
    if (inner_ && !inner_->deleteAll()) recover(inner_->lastError());
    return true;
}

std::vector<PrefEntry> GuardedPrefStore::entries() const {
    std::vector<PrefEntry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back({key, value});
    return out;
}

void GuardedPrefStore::recover(std::string why) {
    inner_.reset();  // closed before its file is set aside (`why` is a copy: it was the store's)
    std::string report;
    std::unique_ptr<PrefStore> fresh = replace_ ? replace_(&report) : nullptr;
    bool carried = fresh && fresh->persistent();
    // One refused value ends the copying, and the partly filled store is dropped instead of
    // adopted. With no values, `carried` stays as it was.
    for (const auto& [key, value] : values_) {
        if (!carried) break;
        carried = put(*fresh, key, value);
    }
    std::string message = "The preferences file stopped taking changes (" + why + ")";
    if (carried) {
        inner_ = std::move(fresh);
        message += (report.empty() ? "" : "; " + report) + "; this session's " + std::to_string(values_.size()) +
                   " preferences carry on in a new file.";
    } else {
        message += (report.empty() ? "" : "; " + report) +
                   "; preferences are kept for this session only and will not be saved.";
    }
    // Called last, once inner_ is settled.
    if (notice_) notice_(message);
}

}  // namespace fo
