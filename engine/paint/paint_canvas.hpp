// The texels of a paintable rectangle: who owns each one (no channel, or one of the two
// paint channels) and, kept apart from that, the colour it shows. Painting overwrites:
// a texel takes the channel and colour of the last paint that covered it. The count of
// texels each channel owns is kept on every change of owner, so a channel's share of the
// rectangle is always at hand.
//
// Positions are in the rectangle's own units, its centre at the origin and y up; texel
// (0, 0) is its top-left corner. A texel is covered when its centre lies inside the
// shape, so the same strokes always cover the same texels, with or without a screen.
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
    // What an unowned texel shows. Repaints the unowned texels.
    void setBaseColor(Color color);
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

    // The colours as shown: RGBA bytes, row after row from the top, width() * 4 a row.
    const std::uint8_t* rgba() const { return rgba_.data(); }
    // The texels whose colour changed since the last call, then forgotten.
    TexelBlock takeDirty();
    const TexelBlock& dirty() const { return dirty_; }

private:
    static int index(PaintChannel c) { return static_cast<int>(c) < kPaintChannels ? static_cast<int>(c) : 0; }
    // The texels whose centres may lie in the box [lo, hi]; false when none do.
    bool texelRange(Vec2 lo, Vec2 hi, TexelBlock& out) const;
    // Paints texel i; true when its owner changed.
    bool put(int i, PaintChannel channel, const std::array<std::uint8_t, 4>& color);
    void markDirty(const TexelBlock& b) { dirty_ = dirty_.united(b); }

    Vec2 size_{0, 0};
    int w_ = 0, h_ = 0;
    float texelW_ = 1, texelH_ = 1;
    Color base_ = Colors::clear;
    std::vector<PaintChannel> owners_;
    std::vector<std::uint8_t> rgba_;
    std::array<int, kPaintChannels> counts_{};
    TexelBlock dirty_;
};

// Colour as RGBA bytes, each channel clamped to 0..1 first.
std::array<std::uint8_t, 4> toRgbaBytes(Color c);

}  // namespace fo
