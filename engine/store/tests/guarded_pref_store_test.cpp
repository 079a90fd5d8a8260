// A file that stops taking writes in the middle of a run: nothing of the run is lost, the
// player is told once, and the values carry on in a fresh file (or in memory alone).
#include <gtest/gtest.h>

#include <map>

#include "engine/store/guarded_pref_store.hpp"

namespace fo {
namespace {

// A file store that can be made to refuse every write from some moment on.
class FlakyStore final : public PrefStore {
public:
    bool failing = false;
    std::map<std::string, PrefValue, std::less<>> saved;
    bool persistent() const override { return true; }

protected:
    std::optional<PrefValue> lookup(std::string_view key) const override {
        auto it = saved.find(key);
        return it == saved.end() ? std::nullopt : std::optional<PrefValue>(it->second);
    }
    // Refusal comes before any change, so a failed write leaves the saved map as it was. A
    // successful one replaces the whole variant, and the type with it.
    bool store(std::string_view key, const PrefValue& value) override {
        if (failing) return fail("disk I/O error");
        saved.insert_or_assign(std::string(key), value);
        return true;
    }
    bool erase(std::string_view key) override {
        if (failing) return fail("disk I/O error");
        // Found by string_view first and erased by iterator; a missing key still counts as
        // success, as deleteKey promises.
        if (auto it = saved.find(key); it != saved.end()) saved.erase(it);
        return true;
    }
    bool eraseAll() override {
        if (failing) return fail("disk I/O error");
        saved.clear();
        return true;
    }
    std::vector<PrefEntry> entries() const override {
        std::vector<PrefEntry> out;
        for (const auto& [k, v] : saved) out.push_back({k, v});
        return out;
    }
};

// Wires a guarded store to flaky ones and records what it does. The raw pointers own nothing:
// first must not be used once its store may have been replaced. The callbacks capture this, so a
// Fixture has to stay where it was built, and store is declared last so that it is destroyed
// before the members they touch.
struct Fixture {
    FlakyStore* first = nullptr;
    FlakyStore* fresh = nullptr;
    int replacements = 0;
    std::vector<std::string> notices;
    std::unique_ptr<GuardedPrefStore> store;

    explicit Fixture(bool freshFileAvailable) {
        auto initial = std::make_unique<FlakyStore>();
        initial->saved["AllTimesRed"] = 4;
        // Taken before the move below empties initial.
        first = initial.get();
        store = std::make_unique<GuardedPrefStore>(
            std::move(initial),
            [this, freshFileAvailable](std::string* report) -> std::unique_ptr<PrefStore> {
                // Counted before the outcome is decided, so attempts that yield no store show up
                // too.
                ++replacements;
                if (!freshFileAvailable) {
                    *report = "no new file could be made";
                    return nullptr;
                }
                *report = "set aside as prefs.sqlite3.damaged-1";
                // Starts empty and accepting writes, so whatever a test finds in it was put there
                // by the guarded store.
                auto f = std::make_unique<FlakyStore>();
                fresh = f.get();
                return f;
            },
            [this](const std::string& n) { notices.push_back(n); });
    }
};

// The write of 5 fails in the first store, brings in the fresh one and still returns true; the
// next write goes through without a second replacement or notice.
TEST(GuardedPrefStore, AFailedWriteCarriesTheRunIntoAFreshFileAndSaysSoOnce) {
    Fixture f(true);
    EXPECT_EQ(f.store->getInt("AllTimesRed"), 4);  // what the file held is read at open
    f.first->failing = true;
    EXPECT_TRUE(f.store->setInt("AllTimesRed", 5));
    EXPECT_TRUE(f.store->setInt("AllTimesBlue", 1));
    ASSERT_EQ(f.notices.size(), 1u);
    EXPECT_NE(f.notices[0].find("disk I/O error"), std::string::npos) << f.notices[0];
    EXPECT_NE(f.notices[0].find("set aside"), std::string::npos) << f.notices[0];
    EXPECT_EQ(f.replacements, 1);
    ASSERT_NE(f.fresh, nullptr);
    EXPECT_TRUE(f.store->persistent());
    // Checks presence, type and value together: at() throws for a missing key and std::get for
    // another type.
    EXPECT_EQ(std::get<int>(f.fresh->saved.at("AllTimesRed")), 5);
    EXPECT_EQ(std::get<int>(f.fresh->saved.at("AllTimesBlue")), 1);
    EXPECT_EQ(f.store->getInt("AllTimesRed"), 5);
}

TEST(GuardedPrefStore, WithNoFreshFileTheRunGoesOnInMemory) {
    Fixture f(false);
    f.first->failing = true;
    // This write triggers the failed replacement; the delete and the string after it must succeed
    // with no file behind them.
    EXPECT_TRUE(f.store->setInt("AllTimesRed", 5));
    EXPECT_TRUE(f.store->deleteKey("AllTimesRed"));
    EXPECT_TRUE(f.store->setString("Favourite", "Pool"));
    ASSERT_EQ(f.notices.size(), 1u);
    EXPECT_NE(f.notices[0].find("this session only"), std::string::npos) << f.notices[0];
    EXPECT_FALSE(f.store->persistent());
    EXPECT_FALSE(f.store->hasKey("AllTimesRed"));
    EXPECT_EQ(f.store->getString("Favourite"), "Pool");
    EXPECT_EQ(f.replacements, 1) << "one attempt, not one a write";
}

}  // namespace
}  // namespace fo
