// Rasterised text lines, one per (string, pixel size, weight), rasterised white so a colour
// change never rasterises again. Least recently used lines are dropped past a size bound, so
// static labels cost nothing per frame and changing ones (timers, scores) cannot pile up.
#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/font_library.hpp"
#include "engine/render/texture.hpp"

namespace fo {

// How a white raster becomes coloured text.
enum class TextTint {
    // Vertex colours, unless the renderer is SDL's software one (then BakedCopy).
    Auto,
    // The white texture, modulated at draw time: free on a GPU.
    VertexColour,
    // A copy of the raster recoloured on the CPU when the colour changes, drawn unmodulated:
    // SDL's software blitter is about ten times slower with colour modulation than without.
    BakedCopy,
};

struct TextCacheSettings {
    std::size_t maxEntries = 512;
    std::size_t maxBytes = std::size_t(32) << 20;  // texture and raster memory, 4 bytes a pixel
    TextTint tint = TextTint::Auto;
};

class TextCache {
  public:
    using Settings = TextCacheSettings;
    struct Stats {
        std::size_t rasterisations = 0;  // calls into the font rasteriser
        std::size_t recolours = 0;       // baked copies refreshed for a new colour
        std::size_t hits = 0;
        std::size_t evictions = 0;
    };
    struct Line {
        const Texture* texture;  // null for an empty string or a measurement
        int w, h;                // pixels; an empty string still has the font's height
        bool tinted;             // the texture already has the colour: draw it unmodulated
        bool turned = false;     // the texture is turned half round
    };

    TextCache(SDL_Renderer* renderer, FontLibrary& fonts, Settings settings = {});
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // One line of UTF-8 (no newlines) at `px` pixels per em, to be drawn in `color`.
    // Rasterises on a miss; nullopt, with lastError(), if the font cannot render it.
    // `turned` asks for the raster turned half round, for text read from the far end of the
    // table: drawn unrotated, the software renderer blits it instead of sampling every
    // pixel through two triangles, about ten times the cost. Only baked copies turn; see
    // Line::turned.
    std::optional<Line> line(std::string_view utf8, int px, bool bold, SDL_Color color = {255, 255, 255, 255},
                             bool turned = false);
    // The size line() would return, without rasterising when it is not cached yet.
    std::optional<Line> measure(std::string_view utf8, int px, bool bold);
    // Pixels between baselines of consecutive lines at `px`, and the height of one line.
    int lineSkip(int px, bool bold);
    int fontHeight(int px, bool bold);

    void clear();
    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }
    const Stats& stats() const { return stats_; }
    const Settings& settings() const { return settings_; }
    bool bakesTints() const { return bake_; }
    const std::string& lastError() const { return lastError_; }

  private:
    struct Key {
        std::string_view text;  // views the entry's own string, which never moves
        int px;
        bool bold;
        bool turned;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::string_view>{}(k.text) ^ (std::size_t(k.px) * 2654435761u) ^ (k.bold ? 0x9e37u : 0) ^
                   (k.turned ? 0x51ed27u : 0);
        }
    };
    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    struct Entry {
        std::string text;
        int px;
        bool bold;
        bool turned;
        Texture texture;  // white, or the baked copy in its current colour
        std::unique_ptr<SDL_Surface, SurfaceDeleter> coverage;  // kept only to bake from
        SDL_Color bakedAs{};
        std::size_t bytes;
    };
    using Lru = std::list<Entry>;  // front is the most recently used

    std::optional<Line> use(Entry& entry, SDL_Color color);
    bool bake(Entry& entry, SDL_Color color);
    void evictBeyondLimits();

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    Settings settings_;
    bool bake_ = false;
    Lru entries_;
    std::unordered_map<Key, Lru::iterator, KeyHash> index_;
    std::size_t bytes_ = 0;
    Stats stats_;
    std::string lastError_;
};

}  // namespace fo
