/*
 * Turns the typed getters and setters into calls on the back end's virtual methods. Reads go
 * through lookup() and then check which type came back. Writes check the value first, then the key
 * in write(), and only then reach store(), so a refusal leaves storage untouched.
 */
#include "engine/store/pref_store.hpp"

#include <cmath>
#include <cstdint>

namespace fo {

std::string_view prefTypeName(PrefType type) {
    switch (type) {
        case PrefType::Int: return "int";
        case PrefType::Float: return "float";
        case PrefType::String: return "string";
    }
    return "unknown";
}

int PrefStore::getInt(std::string_view key, int fallback) const {
    auto value = lookup(key);
    // The pointer form of get_if gives null on a type mismatch instead of throwing, so a stored
    // float 2.5 yields the fallback, not 2.
    if (const int* v = value ? std::get_if<int>(&*value) : nullptr) return *v;
    return fallback;
}

float PrefStore::getFloat(std::string_view key, float fallback) const {
    auto value = lookup(key);
    if (const float* v = value ? std::get_if<float>(&*value) : nullptr) return *v;
    return fallback;
}

std::string PrefStore::getString(std::string_view key, std::string_view fallback) const {
    auto value = lookup(key);
    // The optional is a local copy, so its text can be moved out.
    if (std::string* v = value ? std::get_if<std::string>(&*value) : nullptr) return std::move(*v);
    return std::string(fallback);
}

bool PrefStore::setInt(std::string_view key, int value) { return write(key, PrefValue{value}); }

bool PrefStore::setFloat(std::string_view key, float value) {
    // Infinities pass this check.
    if (std::isnan(value))
        return fail("setFloat(\"" + std::string(key) + "\"): NaN cannot be stored");
    return write(key, PrefValue{value});
}

bool PrefStore::setString(std::string_view key, std::string_view value) {
    if (!isValidUtf8(value))
        return fail("setString(\"" + std::string(key) + "\"): value is not valid UTF-8");
    return write(key, PrefValue{std::string(value)});
}

bool PrefStore::hasKey(std::string_view key) const { return lookup(key).has_value(); }

bool PrefStore::deleteKey(std::string_view key) { return erase(key); }

bool PrefStore::deleteAll() { return eraseAll(); }

std::vector<PrefEntry> PrefStore::allEntries() const { return entries(); }

bool PrefStore::fail(std::string message) const {
    // The message stays until the next failure replaces it; a later success does not clear it
    // here.
    lastError_ = std::move(message);
    return false;
}

bool PrefStore::write(std::string_view key, const PrefValue& value) {
    if (key.empty()) return fail("preference key is empty");
    if (!isValidUtf8(key)) return fail("preference key is not valid UTF-8");
    return store(key, value);
}

bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<std::uint8_t>(text[i]);
        std::size_t length;
        std::uint32_t code;
        if (lead < 0x80) { ++i; continue; }
        // The lead byte's high bits give the sequence length and its low bits start the code. A
        // stray continuation byte such as 0x80 matches no pattern and is rejected.
        if ((lead & 0xE0) == 0xC0) { length = 2; code = lead & 0x1F; }
        else if ((lead & 0xF0) == 0xE0) { length = 3; code = lead & 0x0F; }
        else if ((lead & 0xF8) == 0xF0) { length = 4; code = lead & 0x07; }
        else return false;
        // Must come before the loop below, which would otherwise read past the end of a truncated
        // sequence.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Six bits per continuation byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by length: C0 80 decodes to 0, below the two-byte minimum 0x80, so it is
        // refused.
        static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length]) return false;                 // overlong form
        if (code > 0x10FFFF) return false;                          // past Unicode
        if (code >= 0xD800 && code <= 0xDFFF) return false;         // UTF-16 surrogate
        i += length;
    }
    return true;
}

}  // namespace fo
