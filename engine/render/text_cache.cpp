#include "engine/render/text_cache.hpp"

namespace fo {

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, Limits limits)
    : renderer_(renderer), fonts_(fonts), limits_(limits) {
    limits_.maxEntries = std::max<std::size_t>(limits_.maxEntries, 1);
}

std::optional<TextCache::Line> TextCache::line(std::string_view utf8, int px, bool bold) {
    if (utf8.empty()) return measure(utf8, px, bold);
    if (auto found = index_.find(Key{utf8, px, bold}); found != index_.end()) {
        ++stats_.hits;
        entries_.splice(entries_.begin(), entries_, found->second);  // no allocation
        const Texture& t = found->second->texture;
        return Line{&t, t.width(), t.height()};
    }
    TTF_Font* font = fonts_.font(px, bold);
    if (!font) {
        lastError_ = fonts_.lastError();
        return std::nullopt;
    }
    std::string text(utf8);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        lastError_ = "TextCache: cannot render '" + text + "' at " + std::to_string(px) + " px: " + TTF_GetError();
        return std::nullopt;
    }
    Texture texture = Texture::fromSurface(renderer_, surface, &lastError_);
    SDL_FreeSurface(surface);
    if (!texture) return std::nullopt;
    ++stats_.rasterisations;
    const std::size_t bytes = std::size_t(texture.width()) * std::size_t(texture.height()) * 4;
    entries_.push_front(Entry{std::move(text), px, bold, std::move(texture), bytes});
    index_.emplace(Key{entries_.front().text, px, bold}, entries_.begin());
    bytes_ += bytes;
    evictBeyondLimits();
    const Texture& t = entries_.front().texture;
    return Line{&t, t.width(), t.height()};
}

std::optional<TextCache::Line> TextCache::measure(std::string_view utf8, int px, bool bold) {
    if (auto found = index_.find(Key{utf8, px, bold}); found != index_.end()) {
        const Texture& t = found->second->texture;
        return Line{&t, t.width(), t.height()};
    }
    TTF_Font* font = fonts_.font(px, bold);
    if (!font) {
        lastError_ = fonts_.lastError();
        return std::nullopt;
    }
    if (utf8.empty()) return Line{nullptr, 0, TTF_FontHeight(font)};
    std::string text(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) {
        lastError_ = "TextCache: cannot measure '" + text + "': " + TTF_GetError();
        return std::nullopt;
    }
    return Line{nullptr, w, h};
}

int TextCache::lineSkip(int px, bool bold) {
    TTF_Font* font = fonts_.font(px, bold);
    return font ? TTF_FontLineSkip(font) : px;
}

int TextCache::fontHeight(int px, bool bold) {
    TTF_Font* font = fonts_.font(px, bold);
    return font ? TTF_FontHeight(font) : px;
}

void TextCache::evictBeyondLimits() {
    // The newest entry always stays, even alone over the byte bound: it is about to be drawn.
    while (entries_.size() > 1 && (entries_.size() > limits_.maxEntries || bytes_ > limits_.maxBytes)) {
        Entry& victim = entries_.back();
        index_.erase(Key{victim.text, victim.px, victim.bold});
        bytes_ -= victim.bytes;
        entries_.pop_back();
        ++stats_.evictions;
    }
}

void TextCache::clear() {
    index_.clear();
    entries_.clear();
    bytes_ = 0;
}

}  // namespace fo
