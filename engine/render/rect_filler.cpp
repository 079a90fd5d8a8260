#include "engine/render/rect_filler.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace fo {

namespace {

// dst = src * a + dst * (255 - a), per channel, rounded; the surface stays opaque.
void blendRow(std::uint32_t* row, int count, SDL_Color c) {
    const std::uint32_t a = c.a, ia = 255u - a;
    const std::uint32_t r = c.r * a + 127u, g = c.g * a + 127u, b = c.b * a + 127u;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t d = row[i];
        const std::uint32_t dr = (d >> 16) & 0xffu, dg = (d >> 8) & 0xffu, db = d & 0xffu;
        const std::uint32_t nr = (r + dr * ia) / 255u, ng = (g + dg * ia) / 255u, nb = (b + db * ia) / 255u;
        row[i] = 0xff000000u | (nr << 16) | (ng << 8) | nb;
    }
}

}  // namespace

void fillPixels(std::uint32_t* row, int count, std::uint32_t pixel) {
    std::uint32_t block[8];
    std::fill(block, block + 8, pixel);
    int i = 0;
    // memcpy of a fixed 32 bytes becomes wide stores, with no alignment asked of `row`.
    for (; i + 8 <= count; i += 8) std::memcpy(row + i, block, sizeof block);
    for (; i < count; ++i) row[i] = pixel;
}

void RectFiller::setDirectTarget(SDL_Surface* surface) {
    const bool usable = surface && surface->format &&
                        (surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                         surface->format->format == SDL_PIXELFORMAT_RGB888);
    direct_ = usable ? surface : nullptr;
}

void RectFiller::fill(SDL_Rect rect, SDL_Color c) {
    if (c.a == 0) return;
    SDL_Rect r{};
    if (!SDL_IntersectRect(&rect, &clip_, &r)) return;
    if (!direct_) {
        SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &r);
        return;
    }
    SDL_Rect inside{};
    const SDL_Rect whole{0, 0, direct_->w, direct_->h};
    if (!SDL_IntersectRect(&r, &whole, &inside)) return;
    // Whatever the renderer still holds queued was drawn first and must land first.
    SDL_RenderFlush(renderer_);
    const std::uint32_t pixel = 0xff000000u | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(direct_->pixels) + y * direct_->pitch) +
                    inside.x;
        if (c.a == 255) {
            fillPixels(row, inside.w, pixel);
        } else {
            blendRow(row, inside.w, c);
        }
    }
}

}  // namespace fo
