// The game's persistent preferences: statistics, favourites, switches and the tournament
// all live here as int / float / string values under string keys.
//
// Type rule: a key holds exactly one value of one type. Setting it with another type
// replaces both value and type. Reading it as a type it does not hold returns the caller's
// default, as if the key were absent — a favourite saved as a string never turns into a
// silent 0 wins counter. hasKey() is true whatever the type.
//
// Bad input never reaches storage: keys must be non-empty UTF-8, strings must be UTF-8
// (the preferences are dumped as JSON), and NaN floats are refused because SQLite would
// turn them into NULL. A refused or failed write returns false and lastError() says why;
// reads never fail loudly, they fall back to the default.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fo {

enum class PrefType { Int, Float, String };

// Lower-case name used in the JSON dump and in messages: "int", "float", "string".
std::string_view prefTypeName(PrefType type);

// Alternative order matches PrefType so index() converts directly.
using PrefValue = std::variant<int, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefValue value;

    PrefType type() const { return static_cast<PrefType>(value.index()); }
    bool operator==(const PrefEntry&) const = default;
};

class PrefStore {
public:
    virtual ~PrefStore() = default;
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;

    bool setInt(std::string_view key, int value);
    bool setFloat(std::string_view key, float value);
    bool setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    // True when the key is gone afterwards (also when it was never there).
    bool deleteKey(std::string_view key);
    bool deleteAll();

    // Every entry, sorted by key (byte order), for the JSON dump.
    std::vector<PrefEntry> allEntries() const;

    // False for the in-memory store and for the fallback used when the file is unusable:
    // the game keeps running, but nothing outlives the session.
    virtual bool persistent() const = 0;

    // Why the most recent refused or failed operation did so; empty when none has.
    const std::string& lastError() const { return lastError_; }

protected:
    PrefStore() = default;

    // Storage back end. Keys and values reaching these have been validated already.
    virtual std::optional<PrefValue> lookup(std::string_view key) const = 0;
    virtual bool store(std::string_view key, const PrefValue& value) = 0;
    virtual bool erase(std::string_view key) = 0;
    virtual bool eraseAll() = 0;
    virtual std::vector<PrefEntry> entries() const = 0;

    // Records the reason and returns false, so back ends can `return fail(...)`.
    bool fail(std::string message) const;

private:
    bool write(std::string_view key, const PrefValue& value);

    mutable std::string lastError_;
};

// Whether the bytes are well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
bool isValidUtf8(std::string_view text);

}  // namespace fo
