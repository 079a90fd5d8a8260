// Preferences kept in memory only: the store tests and headless runs use, and the fallback
// when the preferences file cannot be used (the game plays on, nothing is saved).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/store/pref_store.hpp"

namespace fo {

class MemoryPrefStore final : public PrefStore {
public:
    MemoryPrefStore() = default;
    // Starts with these entries, e.g. the contents of a file that could only be read.
    explicit MemoryPrefStore(const std::vector<PrefEntry>& initial);

    bool persistent() const override { return false; }

protected:
    std::optional<PrefValue> lookup(std::string_view key) const override;
    bool store(std::string_view key, const PrefValue& value) override;
    bool erase(std::string_view key) override;
    bool eraseAll() override;
    std::vector<PrefEntry> entries() const override;

private:
    // std::less<> allows lookups by string_view; byte order matches the SQLite store's.
    std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace fo
