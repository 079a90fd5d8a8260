// Fills axis-aligned pixel rectangles in one colour, the cheapest shape there is to draw.
// SDL's software rasteriser pays per pixel of every triangle's bounding box and tests each
// one against three edges: a full-screen background drawn as two triangles measured 2.6 ms
// at 540 x 960, most of a frame's budget. Filled as a rectangle it is a row copy.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>

namespace fo {

class RectFiller {
  public:
    explicit RectFiller(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Pixels outside `clip` are never touched.
    void setClip(const SDL_Rect& clip) { clip_ = clip; }
    // An ARGB8888 surface that the renderer draws into and that we may write directly:
    // SDL's own rectangle fill and blend are slower than plain loops the compiler can
    // vectorise. Null (the default, and for any other format) goes through the renderer.
    void setDirectTarget(SDL_Surface* surface);

    // Opaque when c.a is 255, blended over what is there otherwise, nothing when 0.
    void fill(SDL_Rect rect, SDL_Color c);

  private:
    SDL_Renderer* renderer_;
    SDL_Surface* direct_ = nullptr;
    SDL_Rect clip_{0, 0, 0, 0};
};

// Sets `count` pixels from `row` to `pixel`, eight at a time: a plain loop stores one pixel
// per instruction, and filling is most of what the software renderer's frame does.
void fillPixels(std::uint32_t* row, int count, std::uint32_t pixel);

}  // namespace fo
