#include "engine/render/rect_filler.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace fo {

namespace {

using U8x8 = std::uint8_t __attribute__((vector_size(8)));
using U16x8 = std::uint16_t __attribute__((vector_size(16)));

// dst = src * a + dst * (255 - a), per channel, divided by 255 and rounded; the surface
// stays opaque. Two pixels per vector of eight 16-bit lanes: x * 255 + y * 255 + 128 fits,
// and (t + (t >> 8)) >> 8 is t / 255 rounded for every t that can occur.
void blendRow(std::uint32_t* row, int count, SDL_Color c) {
    const std::uint16_t a = c.a, ia = std::uint16_t(255 - a);
    // ARGB8888 lies in memory as B, G, R, A.
    const std::uint16_t b = std::uint16_t(c.b * a + 128), g = std::uint16_t(c.g * a + 128),
                        r = std::uint16_t(c.r * a + 128);
    const U16x8 src = {b, g, r, 128, b, g, r, 128};
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        U8x8 bytes;
        std::memcpy(&bytes, row + i, sizeof bytes);
        U16x8 t = __builtin_convertvector(bytes, U16x8) * ia + src;
        t = (t + (t >> 8)) >> 8;
        const U8x8 out = __builtin_convertvector(t, U8x8);
        std::uint32_t two[2];
        std::memcpy(two, &out, sizeof two);
        row[i] = two[0] | 0xff000000u;
        row[i + 1] = two[1] | 0xff000000u;
    }
    for (; i < count; ++i) {
        const std::uint32_t d = row[i];
        auto blend = [&](int shift, std::uint32_t s) {
            const std::uint32_t t = ((d >> shift) & 0xffu) * ia + s;
            return ((t + (t >> 8)) >> 8) << shift;
        };
        row[i] = 0xff000000u | blend(16, r) | blend(8, g) | blend(0, b);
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
