// Behaviour both stores must share: the game swaps one for the other (headless runs, a
// broken file) and must not notice.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <memory>

#include "engine/store/memory_pref_store.hpp"
#include "engine/store/sqlite_pref_store.hpp"
#include "temp_dir.hpp"

namespace fo {
namespace {

struct MemoryBackend {
    // The directory is ignored; the parameter is there so that the fixture can call make the same
    // way for either backend.
    static std::unique_ptr<PrefStore> make(const testing::TempDir&) { return std::make_unique<MemoryPrefStore>(); }
};
struct SqliteBackend {
    static std::unique_ptr<PrefStore> make(const testing::TempDir& dir) {
        std::string report;
        auto store = SqlitePrefStore::open(dir / "prefs.sqlite3", &report);
        // open can hand back a store that is not persistent, so this check shows that the typed
        // tests really run against a file and not against memory.
        EXPECT_TRUE(store->persistent()) << report;
        return store;
    }
};

template <typename Backend>
class PrefStoreSemantics : public ::testing::Test {
protected:
    testing::TempDir dir;
    // The initialiser uses dir, so dir must be declared first. Destruction runs in reverse order,
    // which closes the store before its directory is removed.
    std::unique_ptr<PrefStore> store = Backend::make(dir);
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
class BackendNames {
public:
    // Supplies the readable suffix in test names, such as PrefStoreSemantics/Memory, where
    // GoogleTest would otherwise print an index.
    template <typename T>
    static std::string GetName(int) { return std::is_same_v<T, MemoryBackend> ? "Memory" : "Sqlite"; }
};
TYPED_TEST_SUITE(PrefStoreSemantics, Backends, BackendNames);

// Values at the edges of each type; floats are compared bit for bit so -0 and the
// smallest subnormal count.
const std::vector<PrefEntry>& roundTripCases() {
    using L = std::numeric_limits<float>;
    // Built once and returned by reference, so the write pass and the read pass see the same
    // entries. The string.nul entry passes its length 3 explicitly, because construction from a
    // plain literal would stop at the NUL and keep only "a".
    static const std::vector<PrefEntry> cases = {
        {"int.zero", 0},
        {"int.negative", -1},
        {"int.max", std::numeric_limits<int>::max()},
        {"int.min", std::numeric_limits<int>::min()},
        {"float.tenth", 0.1f},
        {"float.negzero", -0.0f},
        {"float.subnormal", L::denorm_min()},
        {"float.max", L::max()},
        {"float.lowest", L::lowest()},
        {"float.inf", L::infinity()},
        {"float.neginf", -L::infinity()},
        {"float.third", 1.0f / 3.0f},
        {"string.empty", std::string()},
        {"string.ascii", std::string("Red wins")},
        {"string.utf8", std::string("h\xC3\xA9ros \xE2\x98\x83 \xF0\x9F\x8E\xAE")},
        {"string.nul", std::string("a\0b", 3)},
        {"string.long", std::string(100000, 'x')},
    };
    return cases;
}

bool sameBits(const PrefValue& a, const PrefValue& b) {
    // Comparing the held type first makes int 0 differ from float 0, and it guarantees that the
    // std::get<float> on b below cannot throw.
    if (a.index() != b.index()) return false;
    if (auto* fa = std::get_if<float>(&a)) {
        float fb = std::get<float>(b);
        // Plain == would call -0.0f and 0.0f equal and let a lost sign pass unnoticed.
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

// Calls the getter that matches the type. The fallbacks 12345 and "fallback" occur nowhere in
// roundTripCases, so a key that is missing or stored under another type shows up as a mismatch.
PrefValue readAs(const PrefStore& store, const std::string& key, PrefType type) {
    switch (type) {
        case PrefType::Int: return store.getInt(key, 12345);
        case PrefType::Float: return store.getFloat(key, 12345.0f);
        case PrefType::String: return store.getString(key, "fallback");
    }
    return {};
}

// Dispatches on the alternative the entry holds, so an entry is stored through the setter of its
// own type, and passes on that setter's success flag.
bool write(PrefStore& store, const PrefEntry& entry) {
    return std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int>) return store.setInt(entry.key, v);
            else if constexpr (std::is_same_v<V, float>) return store.setFloat(entry.key, v);
            else return store.setString(entry.key, v);
        },
        entry.value);
}

TYPED_TEST(PrefStoreSemantics, EveryValueReadsBackExactlyAsItsOwnType) {
    // Everything is written before anything is read back, so an entry that disturbs another one is
    // caught too.
    for (const PrefEntry& c : roundTripCases()) {
        ASSERT_TRUE(write(*this->store, c)) << c.key << ": " << this->store->lastError();
    }
    for (const PrefEntry& c : roundTripCases()) {
        EXPECT_TRUE(sameBits(readAs(*this->store, c.key, c.type()), c.value)) << c.key;
        EXPECT_TRUE(this->store->hasKey(c.key)) << c.key;
    }
}

TYPED_TEST(PrefStoreSemantics, MissingKeysGiveTheCallersDefault) {
    EXPECT_EQ(this->store->getInt("stats.missing"), 0);
    EXPECT_EQ(this->store->getFloat("stats.missing"), 0.0f);
    EXPECT_EQ(this->store->getString("stats.missing"), "");
    EXPECT_EQ(this->store->getInt("stats.missing", -7), -7);
    EXPECT_EQ(this->store->getFloat("stats.missing", 2.5f), 2.5f);
    EXPECT_EQ(this->store->getString("stats.missing", "none"), "none");
    EXPECT_FALSE(this->store->hasKey("stats.missing"));
}

TYPED_TEST(PrefStoreSemantics, ReadingAsAnotherTypeGivesTheDefaultAndSettingReplacesType) {
    PrefStore& s = *this->store;
    ASSERT_TRUE(s.setInt("favourite", 3));
    EXPECT_EQ(s.getFloat("favourite", -1.0f), -1.0f);
    EXPECT_EQ(s.getString("favourite", "none"), "none");
    // A getter of the wrong type yields the default, yet the key still counts as present.
    EXPECT_TRUE(s.hasKey("favourite"));

    ASSERT_TRUE(s.setString("favourite", "pong"));
    EXPECT_EQ(s.getInt("favourite", -1), -1);
    EXPECT_EQ(s.getString("favourite"), "pong");
    ASSERT_TRUE(s.setFloat("favourite", 1.5f));
    EXPECT_EQ(s.getString("favourite", "none"), "none");
    // Three sets under one key leave a single entry, so changing the type replaces the old value
    // and does not add a second one beside it.
    EXPECT_EQ(s.allEntries(), (std::vector<PrefEntry>{{"favourite", 1.5f}}));
}

TYPED_TEST(PrefStoreSemantics, DeleteRemovesOnlyItsKeyAndDeleteAllEmpties) {
    PrefStore& s = *this->store;
    ASSERT_TRUE(s.setInt("wins.red", 4));
    ASSERT_TRUE(s.setInt("wins.blue", 2));
    EXPECT_TRUE(s.deleteKey("wins.red"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(s.deleteKey("never.there"));
    EXPECT_FALSE(s.hasKey("wins.red"));
    EXPECT_EQ(s.getInt("wins.red", -1), -1);
    EXPECT_EQ(s.getInt("wins.blue"), 2);

    ASSERT_TRUE(s.setString("name", "x"));
    EXPECT_TRUE(s.deleteAll());
    EXPECT_TRUE(s.allEntries().empty());
    EXPECT_EQ(s.getInt("wins.blue", -1), -1);
    ASSERT_TRUE(s.setInt("wins.blue", 9));  // still usable afterwards
    EXPECT_EQ(s.getInt("wins.blue"), 9);
}

TYPED_TEST(PrefStoreSemantics, AllEntriesAreSortedByKeyBytesWithTheirTypes) {
    PrefStore& s = *this->store;
    ASSERT_TRUE(s.setInt("b", 1));
    ASSERT_TRUE(s.setString("\xC3\xA4", "umlaut"));
    ASSERT_TRUE(s.setFloat("a.b", 0.5f));
    ASSERT_TRUE(s.setInt("a", 2));
    ASSERT_TRUE(s.setString("B", "upper"));
    // The order is that of unsigned bytes: 'B' is 0x42, 'a' is 0x61, 'b' is 0x62 and the umlaut
    // starts with 0xC3. Signed chars would put the umlaut first, and ignoring case would move "B"
    // behind "a". A prefix comes before its extension, so "a" precedes "a.b".
    std::vector<PrefEntry> expected = {
        {"B", std::string("upper")}, {"a", 2}, {"a.b", 0.5f}, {"b", 1}, {"\xC3\xA4", std::string("umlaut")}};
    EXPECT_EQ(s.allEntries(), expected);
    EXPECT_EQ(s.allEntries()[2].type(), PrefType::Float);
}

TYPED_TEST(PrefStoreSemantics, BadInputIsRefusedNamingTheProblemAndKeepsTheOldValue) {
    PrefStore& s = *this->store;
    ASSERT_TRUE(s.setFloat("speed", 2.0f));
    ASSERT_TRUE(s.setString("name", "ok"));
    struct Case {
        const char* what;
        std::function<bool(PrefStore&)> attempt;
        const char* message;
    };
    // The three bad strings fail for different reasons: \xC0\xAF spends two bytes on a character
    // that fits in one, \xED\xA0\x80 encodes a surrogate code point, and \xE2\x98 stops one byte
    // short of the three its first byte announces.
    const Case cases[] = {
        {"NaN float", [](PrefStore& p) { return p.setFloat("speed", std::numeric_limits<float>::quiet_NaN()); },
         "setFloat(\"speed\"): NaN"},
        {"empty key", [](PrefStore& p) { return p.setInt("", 1); }, "key is empty"},
        {"broken UTF-8 key", [](PrefStore& p) { return p.setInt("bad\xFF", 1); }, "key is not valid UTF-8"},
        {"overlong UTF-8 value", [](PrefStore& p) { return p.setString("name", "\xC0\xAF"); }, "not valid UTF-8"},
        {"surrogate value", [](PrefStore& p) { return p.setString("name", "\xED\xA0\x80"); }, "not valid UTF-8"},
        {"truncated value", [](PrefStore& p) { return p.setString("name", "\xE2\x98"); }, "not valid UTF-8"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.attempt(s)) << c.what;
        // The message is read straight after the refused call, before another attempt can change
        // it.
        EXPECT_NE(s.lastError().find(c.message), std::string::npos) << c.what << ": " << s.lastError();
    }
    EXPECT_EQ(s.getFloat("speed"), 2.0f);
    EXPECT_EQ(s.getString("name"), "ok");
    // Only the two seeded entries remain, so none of the refused keys left a row behind.
    EXPECT_EQ(s.allEntries().size(), 2u);
}

}  // namespace
}  // namespace fo
