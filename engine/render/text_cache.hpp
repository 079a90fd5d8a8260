// Rasterised text lines, one texture per (string, pixel size, weight), rendered white so any
// colour is a tint at draw time. Least recently used lines are dropped past a size bound, so
// static labels cost nothing per frame and changing ones (timers, scores) cannot pile up.
#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/font_library.hpp"
#include "engine/render/texture.hpp"

namespace fo {

struct TextCacheLimits {
    std::size_t maxEntries = 512;
    std::size_t maxBytes = std::size_t(32) << 20;  // texture memory, 4 bytes a pixel
};

class TextCache {
  public:
    using Limits = TextCacheLimits;
    struct Stats {
        std::size_t rasterisations = 0;
        std::size_t hits = 0;
        std::size_t evictions = 0;
    };
    struct Line {
        const Texture* texture;  // null for an empty string
        int w, h;                // pixels; an empty string still has the font's height
    };

    TextCache(SDL_Renderer* renderer, FontLibrary& fonts, Limits limits = {});
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // One line of UTF-8 (no newlines) at `px` pixels per em. Rasterises on a miss; returns
    // nullopt, with lastError(), if the font cannot render it.
    std::optional<Line> line(std::string_view utf8, int px, bool bold);
    // The size line() would return, without creating a texture when it is not cached yet.
    std::optional<Line> measure(std::string_view utf8, int px, bool bold);
    // Pixels between baselines of consecutive lines at `px`, and the height of one line.
    int lineSkip(int px, bool bold);
    int fontHeight(int px, bool bold);

    void clear();
    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }
    const Stats& stats() const { return stats_; }
    const Limits& limits() const { return limits_; }
    const std::string& lastError() const { return lastError_; }

  private:
    struct Key {
        std::string_view text;  // views the entry's own string, which never moves
        int px;
        bool bold;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::string_view>{}(k.text) ^ (std::size_t(k.px) * 2654435761u) ^ (k.bold ? 0x9e37u : 0);
        }
    };
    struct Entry {
        std::string text;
        int px;
        bool bold;
        Texture texture;
        std::size_t bytes;
    };
    using Lru = std::list<Entry>;  // front is the most recently used

    void evictBeyondLimits();

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    Limits limits_;
    Lru entries_;
    std::unordered_map<Key, Lru::iterator, KeyHash> index_;
    std::size_t bytes_ = 0;
    Stats stats_;
    std::string lastError_;
};

}  // namespace fo
