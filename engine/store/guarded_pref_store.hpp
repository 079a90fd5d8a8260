// The store the game plays with: every value is also kept in memory, so a file that stops
// taking writes in the middle of a run loses nothing of the run. The first failed write is
// reported once, the file is set aside and a fresh one started with the run's values (as a
// file found damaged at start is); when no fresh file can be had, play goes on in memory.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/store/pref_store.hpp"

namespace fo {

class GuardedPrefStore final : public PrefStore {
public:
    // Sets the troubled file aside and opens a fresh one; `report` says what became of it.
    using Replace = std::function<std::unique_ptr<PrefStore>(std::string* report)>;
    // One message for the player each time the store's state changes for the worse.
    using Notice = std::function<void(const std::string&)>;

    // `inner` is the opened store, whose entries are read once here.
    GuardedPrefStore(std::unique_ptr<PrefStore> inner, Replace replace, Notice notice);

    bool persistent() const override { return inner_ && inner_->persistent(); }

protected:
    std::optional<PrefValue> lookup(std::string_view key) const override;
    bool store(std::string_view key, const PrefValue& value) override;
    bool erase(std::string_view key) override;
    bool eraseAll() override;
    std::vector<PrefEntry> entries() const override;

private:
    // A write to the file failed: report it, and carry the run's values into a fresh file,
    // or into memory alone.
    void recover(std::string why);

    std::unique_ptr<PrefStore> inner_;  // null once only memory is left
    Replace replace_;
    Notice notice_;
    std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace fo
