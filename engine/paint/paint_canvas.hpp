// The texels of a paintable rectangle: who owns each one (no channel, or one of the two
// paint channels) and, kept apart from that, the colour it shows. Painting overwrites:
// a texel takes the channel and colour of the last paint that covered it. The count of
// texels each channel owns is kept on every change of owner, so a channel's share of the
// rectangle is always at hand.
//
// Positions are in the rectangle's own units, its centre at the origin and y up; texel
// (0, 0) is its top-left corner. A texel is covered when its centre lies inside the
// shape, so the same strokes always cover the same texels, with or without a screen.
//
// A floor holds a few hundred thousand texels, so each is kept small: its owner in two bits
// and its colour in four, an index into the surface's palette of up to 16 colours (the
// base colour and 15 paints; a 16th paint colour shows as the nearest of those). That keeps
// a phone-sized floor near 100 KB whatever it shows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

namespace fo {

class DecalShape;

enum class PaintChannel : std::uint8_t { None = 0, Red = 1, Blue = 2 };
inline constexpr int kPaintChannels = 3;

// A block of whole texels; empty when w or h is 0.
struct TexelBlock {
    int x = 0, y = 0, w = 0, h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    // The smallest block holding both.
    TexelBlock united(const TexelBlock& o) const;
    bool operator==(const TexelBlock&) const = default;
};

class PaintCanvas {
public:
    // Side of the largest grid, in texels: a mistaken size never asks for gigabytes.
    static constexpr int kMaxSide = 4096;

    // Covers `size` units with texels of about 1 / texelsPerUnit units (each side divided
    // into a whole number of them), every texel unowned. A size or density that is not
    // positive and finite gives an empty grid.
    void resize(Vec2 size, float texelsPerUnit);
    // Every texel unowned and showing the base colour again.
    void clear();
    // What an unowned texel shows.
    void setBaseColor(Color color);
    // Colours a surface shows at once: the base and the paints.
    static constexpr int kPaletteSize = 16;
    Color baseColor() const { return base_; }

    int width() const { return w_; }
    int height() const { return h_; }
    int texelCount() const { return w_ * h_; }
    Vec2 size() const { return size_; }
    // The centre of texel (x, y) in the rectangle's units.
    Vec2 texelCentre(int x, int y) const;
    // The texel under a point; false outside the rectangle.
    bool texelAt(Vec2 p, int& x, int& y) const;

    // Every texel whose centre lies within `radius` of the segment a-b (a disc when a == b)
    // takes the channel and colour; PaintChannel::None wipes back to the base colour.
    // Returns how many texels changed owner. Non-finite input or a radius that is not
    // positive paints nothing.
    int paintCapsule(Vec2 a, Vec2 b, float radius, PaintChannel channel, Color color);
    // The shape, scaled by `scale` and turned by `degrees` about its origin, placed at `at`.
    int paintShape(const DecalShape& shape, Vec2 at, float scale, float degrees, PaintChannel channel, Color color);

    PaintChannel owner(int x, int y) const;
    // RGBA bytes of a texel as shown.
    std::array<std::uint8_t, 4> shownAt(int x, int y) const;
    int count(PaintChannel channel) const { return counts_[index(channel)]; }
    // The channel's share of all texels, 0..1; 0 for an empty grid.
    double share(PaintChannel channel) const;

    // Texels x .. x + count - 1 of row y as shown, as RGBA bytes into `out` (count * 4).
    void rowRgba(int y, int x, int count, std::uint8_t* out) const;
    // The texels whose colour changed since the last call, then forgotten.
    TexelBlock takeDirty();
    const TexelBlock& dirty() const { return dirty_; }

private:
    static int index(PaintChannel c) { return static_cast<int>(c) < kPaintChannels ? static_cast<int>(c) : 0; }
    // The texels whose centres may lie in the box [lo, hi]; false when none do.
    bool texelRange(Vec2 lo, Vec2 hi, TexelBlock& out) const;
    // Paints texel i; true when its owner changed.
    bool put(std::size_t i, PaintChannel channel, std::uint8_t shade);
    PaintChannel ownerOf(std::size_t i) const {
        return static_cast<PaintChannel>((owners_[i >> 2] >> ((i & 3) * 2)) & 3);
    }
    std::uint8_t shadeOf(std::size_t i) const { return (shades_[i >> 1] >> ((i & 1) * 4)) & 15; }
    // The palette entry a paint of this colour uses (0, the base, for a wipe).
    std::uint8_t shadeFor(PaintChannel channel, Color color);
    void markDirty(const TexelBlock& b) { dirty_ = dirty_.united(b); }

    Vec2 size_{0, 0};
    int w_ = 0, h_ = 0;
    float texelW_ = 1, texelH_ = 1;
    std::array<std::array<std::uint8_t, 4>, kPaletteSize> palette_{};
    int paletteUsed_ = 1;  // entry 0 is the base colour
    Color base_ = Colors::clear;
    std::vector<std::uint8_t> owners_;  // two bits a texel
    std::vector<std::uint8_t> shades_;  // four bits a texel
    std::array<int, kPaintChannels> counts_{};
    TexelBlock dirty_;
};

// Colour as RGBA bytes, each channel clamped to 0..1 first.
std::array<std::uint8_t, 4> toRgbaBytes(Color c);

}  // namespace fo
