// An owned SDL texture, for the painter to map onto a quad.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/quad.hpp"

namespace fo {

class Painter;

// Move-only owner of an SDL_Texture. It belongs to the renderer that made it and must be
// destroyed before that renderer, which Graphics arranges for everything it hands out.
class Texture {
  public:
    Texture() = default;
    Texture(SDL_Texture* texture, int w, int h) : texture_(texture), w_(w), h_(h) {}
    ~Texture() { reset(); }
    Texture(Texture&& o) noexcept : texture_(o.texture_), w_(o.w_), h_(o.h_) { o.texture_ = nullptr; }
    Texture& operator=(Texture&& o) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Straight-alpha RGBA pixels, 4 bytes each in R, G, B, A byte order, row after row.
    // Gives an empty texture and an error when the size or buffer is wrong.
    static Texture fromRgba(SDL_Renderer* renderer, int w, int h, std::span<const std::uint8_t> rgba,
                            std::string* error);
    // Copies a surface (any format); the surface stays the caller's.
    static Texture fromSurface(SDL_Renderer* renderer, SDL_Surface* surface, std::string* error);
    // A texture `painter` can draw, w x h texels of transparent black, for texels that are
    // rewritten in place as they change (update()): a surface painted during play. Empty,
    // with `error` set, on a bad size.
    static Texture blank(Painter& painter, int w, int h, std::string* error);

    // Rewrites the w x h block of texels at (x, y) from straight-alpha RGBA rows `pitch`
    // bytes apart, `rgba` pointing at the block's first texel. False, with `error` set, for
    // an empty texture or a block that is empty or not wholly inside the texture.
    bool update(int x, int y, int w, int h, const std::uint8_t* rgba, int pitch, std::string* error = nullptr);

    explicit operator bool() const { return texture_ != nullptr; }
    SDL_Texture* get() const { return texture_; }
    int width() const { return w_; }
    int height() const { return h_; }
    Rect bounds() const { return Rect{0, 0, float(w_), float(h_)}; }
    void reset();

  private:
    SDL_Texture* texture_ = nullptr;
    int w_ = 0, h_ = 0;
};

}  // namespace fo
