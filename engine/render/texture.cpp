/*
 * Owns one SDL texture together with its size, destroys it in reset() and hands it over on a move.
 * fromRgba() checks the pixel buffer, wraps it in a temporary surface and passes that to
 * fromSurface(), which uploads it and sets blending and filtering. Either one returns an empty
 * Texture on failure and writes the reason to the error string if the caller gave one.
 */
#include "engine/render/texture.hpp"

namespace fo {

namespace {
void setError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}
}  // namespace

Texture& Texture::operator=(Texture&& o) noexcept {
    // Moving an object onto itself would otherwise destroy the very texture it is meant to keep.
    if (this != &o) {
        reset();
        texture_ = o.texture_;
        w_ = o.w_;
        h_ = o.h_;
        // Only one object may own the handle, or both would destroy it.
        o.texture_ = nullptr;
    }
    return *this;
}

void Texture::reset() {
    if (texture_) SDL_DestroyTexture(texture_);
    // Clearing the handle makes a repeated reset() harmless.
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
    // Widening before multiplying avoids int overflow: 30000 by 30000 needs 3.6 billion bytes. The
    // sign check has to come first, as a negative size would turn into a huge one here.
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
    // The surface only borrowed the caller's pixels, so this frees the wrapper and leaves the
    // buffer alone, whether or not the upload worked.
    SDL_FreeSurface(surface);
    return t;
}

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
    // Set explicitly, since SDL otherwise carries over the blend mode of the surface.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Rotated and scaled draws read between texels; filtering keeps their edges smooth.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return Texture(texture, surface->w, surface->h);
}

}  // namespace fo
