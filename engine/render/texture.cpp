/*
 * Creates, fills and releases SDL textures, each held by one Texture together with its size. Raw
 * RGBA bytes are wrapped in a surface and take the same path as any other surface, while a blank
 * texture is created empty and then cleared through update(), the call that also rewrites blocks
 * later. A failed factory returns an empty Texture, a failed update returns false, and both
 * describe the cause in the optional error string.
 */
#include "engine/render/texture.hpp"

#include <vector>

#include "engine/render/internal/painter_parts.hpp"

namespace fo {

namespace {
// A null pointer means the caller wants no message. Nothing is written on success, so an old
// message stays in the string.
void setError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}
}  // namespace

Texture& Texture::operator=(Texture&& o) noexcept {
    // Without this test a self-move would destroy the texture it is meant to keep.
    if (this != &o) {
        reset();
        texture_ = o.texture_;
        w_ = o.w_;
        h_ = o.h_;
        // The handle now has one owner; left in the source, it would be destroyed a second time by
        // the source's reset().
        o.texture_ = nullptr;
    }
    return *this;
}

// Clearing the handle makes a repeated call harmless.
void Texture::reset() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    w_ = h_ = 0;
}

Texture Texture::fromRgba(SDL_Renderer* renderer, int w, int h, std::span<const std::uint8_t> rgba,
                          std::string* error) {
    if (w <= 0 || h <= 0) {
        setError(error, "Texture::fromRgba: size " + std::to_string(w) + "x" + std::to_string(h) +
                            " must be positive");
        return {};
    }
    // Widened before multiplying, since int would overflow: 30000 x 30000 x 4 is 3.6 billion.
    const std::size_t need = std::size_t(w) * std::size_t(h) * 4;
    if (rgba.size() != need) {
        setError(error, "Texture::fromRgba: " + std::to_string(rgba.size()) + " bytes given, a " +
                            std::to_string(w) + "x" + std::to_string(h) + " image needs " + std::to_string(need));
        return {};
    }
    // SDL only reads the buffer, the cast is for its C signature.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), w, h, 32,
                                                              w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        setError(error, std::string("Texture::fromRgba: ") + SDL_GetError());
        return {};
    }
    Texture t = fromSurface(renderer, surface, error);
    // The surface only borrows the caller's bytes, so this frees the wrapper alone. The texture
    // has its own copy by now, and a failed fromSurface() passes here too.
    SDL_FreeSurface(surface);
    return t;
}

// The surface stays the caller's to free, whether or not this succeeds.
Texture Texture::fromSurface(SDL_Renderer* renderer, SDL_Surface* surface, std::string* error) {
    if (!renderer || !surface) {
        setError(error, "Texture::fromSurface: no renderer or no surface");
        return {};
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture) {
        setError(error, std::string("Texture::fromSurface: ") + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Rotated and scaled draws read between texels; filtering keeps their edges smooth.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return Texture(texture, surface->w, surface->h);
}

Texture Texture::blank(Painter& painter, int w, int h, std::string* error) {
    // Bounded so a mistaken size cannot ask for gigabytes; far above any floor or screen.
    constexpr int kMaxSide = 8192;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        setError(error, "Texture::blank: size " + std::to_string(w) + "x" + std::to_string(h) + " must be 1.." +
                            std::to_string(kMaxSide) + " on each side");
        return {};
    }
    // RGBA32 means the bytes R, G, B, A in memory order on any machine, so update() can pass its
    // rows on unconverted.
    SDL_Texture* texture =
        SDL_CreateTexture(rendererOf(painter), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!texture) {
        setError(error, std::string("Texture::blank: ") + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Wrapped before clearing, because update() checks the block against the stored size.
    Texture t(texture, w, h);
    // A new texture's texels are whatever the driver had: start from a known blank.
    const std::vector<std::uint8_t> zero(std::size_t(w) * std::size_t(h) * 4, 0);
    if (!t.update(0, 0, w, h, zero.data(), w * 4, error)) return {};
    return t;
}

bool Texture::update(int x, int y, int w, int h, const std::uint8_t* rgba, int pitch, std::string* error) {
    const std::string block = std::to_string(w) + "x" + std::to_string(h) + " at " + std::to_string(x) + "," +
                              std::to_string(y);
    if (!texture_) {
        setError(error, "Texture::update: the texture is empty");
        return false;
    }
    // Written as x > w_ - w because x + w could overflow. With w_ = 4 and w = 2 the last valid x
    // is 2. By the time the pitch is tested, w is known to fit the texture.
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x > w_ - w || y > h_ - h || !rgba || pitch < w * 4) {
        setError(error, "Texture::update: the block " + block + " (pitch " + std::to_string(pitch) +
                            ") is not inside the " + std::to_string(w_) + "x" + std::to_string(h_) + " texture");
        return false;
    }
    const SDL_Rect area{x, y, w, h};
    if (SDL_UpdateTexture(texture_, &area, rgba, pitch) != 0) {
        setError(error, "Texture::update: " + block + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace fo
