/*
 * Turns lines of text into textures and keeps them in a list ordered by last use, with a hash
 * index of iterators into that list. line() answers from the index or, on a miss, renders the text
 * white, stores it at the front, evicts from the back and returns a Line pointing into the stored
 * entry. That pointer holds only until the entry is evicted or the cache cleared. When baking, an
 * entry has one texture that is recoloured in place, so a line should be drawn before the same
 * text is requested in another colour. line() and measure() report failure as nullopt with the
 * reason in lastError_.
 */
#include "engine/render/text_cache.hpp"

#include <algorithm>

namespace fo {

namespace {

// Alpha counts too, because baking scales the coverage by it.
bool sameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, Settings settings)
    : renderer_(renderer), fonts_(fonts), settings_(settings) {
    // The newest entry is never evicted, so a bound of zero could not be kept; settings() reports
    // the raised value.
    settings_.maxEntries = std::max<std::size_t>(settings_.maxEntries, 1);
    if (settings_.tint == TextTint::Auto) {
        SDL_RendererInfo info{};
        // If the renderer cannot be queried, bake_ stays false and the white texture is modulated.
        bake_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    } else {
        bake_ = settings_.tint == TextTint::BakedCopy;
    }
}

std::optional<TextCache::Line> TextCache::line(std::string_view utf8, int px, bool bold, SDL_Color color,
                                               bool turned) {
    // There is nothing to rasterise, so the result has no texture, zero width and the font's
    // height, and no entry is stored.
    if (utf8.empty()) return measure(utf8, px, bold);
    // Without baking, a turned request shares the upright entry, and the returned Line says turned
    // = false so the caller knows it must do the rotation itself.
    turned = turned && bake_;
    if (auto found = index_.find(Key{utf8, px, bold, turned}); found != index_.end()) {
        ++stats_.hits;
        // Splicing relinks the node without moving it, so the iterator in the index and the string
        // its key views both stay valid.
        entries_.splice(entries_.begin(), entries_, found->second);  // no allocation
        return use(*found->second, color);
    }
    TTF_Font* font = fonts_.font(px, bold);
    if (!font) {
        lastError_ = fonts_.lastError();
        return std::nullopt;
    }
    // SDL_ttf needs a terminated string, which a string_view does not promise; the copy later
    // becomes the entry's own text.
    std::string text(utf8);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        lastError_ = "TextCache: cannot render '" + text + "' at " + std::to_string(px) + " px: " + TTF_GetError();
        return std::nullopt;
    }
    ++stats_.rasterisations;
    // Baking reads the coverage as 32-bit ARGB, whatever SDL_ttf chose to return.
    std::unique_ptr<SDL_Surface, SurfaceDeleter> coverage(
        rendered->format->format == SDL_PIXELFORMAT_ARGB8888 ? rendered
                                                             : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0));
    // If a conversion was made or attempted, the original is still ours to free; otherwise
    // coverage owns it and freeing it here would free it twice.
    if (coverage.get() != rendered) SDL_FreeSurface(rendered);
    if (!coverage) {
        lastError_ = std::string("TextCache: cannot convert a raster: ") + SDL_GetError();
        return std::nullopt;
    }
    Entry entry{std::move(text), px, bold, turned, {}, nullptr, {}, 0};
    // A line of 100 by 20 is 2000 pixels: 16000 bytes when baking, which keeps the raster beside
    // the texture, and 8000 when not, as the raster is then freed on return.
    const std::size_t pixels = std::size_t(coverage->w) * std::size_t(coverage->h);
    if (bake_) {
        // Streaming access is what lets bake() lock the texture and rewrite its pixels.
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                           coverage->w, coverage->h);
        if (!t) {
            lastError_ = std::string("TextCache: cannot make a texture: ") + SDL_GetError();
            return std::nullopt;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        entry.texture = Texture(t, coverage->w, coverage->h);
        entry.coverage = std::move(coverage);
        entry.bytes = pixels * 8;  // the raster and its coloured copy
        // Baking here rather than leaving it to use() matters for transparent black: it equals the
        // initial bakedAs, so use() would skip the bake and hand out unwritten pixels. A failure
        // returns before the entry is stored.
        if (!bake(entry, color)) return std::nullopt;
    } else {
        entry.texture = Texture::fromSurface(renderer_, coverage.get(), &lastError_);
        if (!entry.texture) return std::nullopt;
        entry.bytes = pixels * 4;
    }
    entries_.push_front(std::move(entry));
    // The key must view the string in its final place in the list; the caller's text may be gone
    // later, and moving a short string changes its address.
    index_.emplace(Key{entries_.front().text, px, bold, turned}, entries_.begin());
    bytes_ += entries_.front().bytes;
    evictBeyondLimits();
    return use(entries_.front(), color);
}

std::optional<TextCache::Line> TextCache::use(Entry& entry, SDL_Color color) {
    // A failed bake leaves bakedAs as it was, so the next request for this colour tries again.
    if (bake_ && !sameColor(entry.bakedAs, color) && !bake(entry, color)) return std::nullopt;
    return Line{&entry.texture, entry.texture.width(), entry.texture.height(), bake_, entry.turned};
}

bool TextCache::bake(Entry& entry, SDL_Color color) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(entry.texture.get(), nullptr, &pixels, &pitch) != 0) {
        lastError_ = std::string("TextCache: cannot recolour '") + entry.text + "': " + SDL_GetError();
        return false;
    }
    // The raster is white with coverage in alpha: the coloured copy keeps the coverage,
    // scaled by the colour's own alpha, under the colour.
    const Uint32 rgb = (Uint32(color.r) << 16) | (Uint32(color.g) << 8) | Uint32(color.b);
    const SDL_Surface* src = entry.coverage.get();
    for (int y = 0; y < src->h; ++y) {
        const Uint32* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
        // Reversing both rows and columns gives a half turn: in a 100 by 20 line, pixel (0, 0)
        // lands at (99, 19).
        const int outY = entry.turned ? src->h - 1 - y : y;
        Uint32* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + outY * pitch);
        for (int x = 0; x < src->w; ++x) {
            // Adding 127 rounds to nearest instead of down: coverage 3 at alpha 128 gives 511 /
            // 255 = 2, where plain division would give 1. The colour itself is not multiplied by
            // alpha, since the blend mode does that when drawing.
            const Uint32 a = ((in[x] >> 24) * color.a + 127) / 255;
            out[entry.turned ? src->w - 1 - x : x] = (a << 24) | rgb;
        }
    }
    SDL_UnlockTexture(entry.texture.get());
    entry.bakedAs = color;
    ++stats_.recolours;
    return true;
}

std::optional<TextCache::Line> TextCache::measure(std::string_view utf8, int px, bool bold) {
    auto found = index_.find(Key{utf8, px, bold, false});
    // A half turn keeps width and height, so either orientation can answer. Measuring neither
    // counts as a hit nor moves the entry forward, so it does not protect a line from eviction.
    if (found == index_.end()) found = index_.find(Key{utf8, px, bold, true});
    if (found != index_.end()) {
        const Texture& t = found->second->texture;
        return Line{nullptr, t.width(), t.height(), false};
    }
    TTF_Font* font = fonts_.font(px, bold);
    if (!font) {
        lastError_ = fonts_.lastError();
        return std::nullopt;
    }
    if (utf8.empty()) return Line{nullptr, 0, TTF_FontHeight(font), false};
    std::string text(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) {
        lastError_ = "TextCache: cannot measure '" + text + "': " + TTF_GetError();
        return std::nullopt;
    }
    return Line{nullptr, w, h, false};
}

int TextCache::lineSkip(int px, bool bold) {
    TTF_Font* font = fonts_.font(px, bold);
    // Without a font the pixel size stands in, so callers still get a usable spacing; fontHeight()
    // does the same, and neither sets lastError_.
    return font ? TTF_FontLineSkip(font) : px;
}

int TextCache::fontHeight(int px, bool bold) {
    TTF_Font* font = fonts_.font(px, bold);
    return font ? TTF_FontHeight(font) : px;
}

void TextCache::evictBeyondLimits() {
    // The newest entry always stays, even alone over the byte bound: it is about to be drawn.
    while (entries_.size() > 1 && (entries_.size() > settings_.maxEntries || bytes_ > settings_.maxBytes)) {
        Entry& victim = entries_.back();
        // The index goes first, because its key views the victim's string, which pop_back()
        // destroys.
        index_.erase(Key{victim.text, victim.px, victim.bold, victim.turned});
        bytes_ -= victim.bytes;
        entries_.pop_back();
        ++stats_.evictions;
    }
}

void TextCache::clear() {
    // The index is emptied first so that no key is left viewing a freed string. The statistics
    // carry on counting across a clear.
    index_.clear();
    entries_.clear();
    bytes_ = 0;
}

}  // namespace fo
