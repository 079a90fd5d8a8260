/*
 * Keeps a grid of painted texels in two packed arrays: two bits per texel for the owning channel
 * and four for an index into a small palette. Paint calls find a block of candidate texels, test
 * each centre exactly and write through put(), which keeps the count per channel in step. Colours
 * are looked up only on reading, so changing a palette entry recolours its texels at once. Changes
 * collect in one dirty block until takeDirty() hands it over.
 */
#include "engine/paint/paint_canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/paint/decal_shape.hpp"

namespace fo {

namespace {

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Squared distance from p to the segment a-b.
float sqrDistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    const float len2 = d.sqrLength();
    // When a and b coincide the length is zero; t = 0 then avoids the division and the capsule
    // becomes a disc.
    float t = len2 > 0 ? Vec2::dot(p - a, d) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return (p - (a + d * t)).sqrLength();
}

}  // namespace

// Each part is clamped to 0..1 and rounded, so 0.5 gives 128. NaN and both infinities become 0.
std::array<std::uint8_t, 4> toRgbaBytes(Color c) {
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Empty blocks are skipped, as their zero corner would stretch the result to the origin. {2,3,4,5}
// with {10,1,2,2} gives {2,1,10,7}.
TexelBlock TexelBlock::united(const TexelBlock& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    const int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

void PaintCanvas::resize(Vec2 size, float texelsPerUnit) {
    const bool usable = finite(size) && size.x > 0 && size.y > 0 && std::isfinite(texelsPerUnit) && texelsPerUnit > 0;
    // The clamp runs in double before the cast, so a huge size cannot overflow int, and a tiny one
    // still gets one texel.
    auto side = [&](float units) {
        const double n = std::round(double(units) * double(texelsPerUnit));
        return static_cast<int>(std::clamp(n, 1.0, double(kMaxSide)));
    };
    size_ = usable ? size : Vec2{0, 0};
    w_ = usable ? side(size.x) : 0;
    h_ = usable ? side(size.y) : 0;
    // Texel sizes come from the rounded side, so the grid spans the size exactly: 2 units at 100.3
    // per unit make 201 texels of 2/201 each.
    texelW_ = usable ? size.x / float(w_) : 1.0f;
    texelH_ = usable ? size.y / float(h_) : 1.0f;
    // Rounded up to whole bytes: 5 texels need 2 owner bytes and 3 shade bytes.
    const std::size_t n = std::size_t(w_) * std::size_t(h_);
    owners_.assign((n + 3) / 4, 0);
    shades_.assign((n + 1) / 2, 0);
    owners_.shrink_to_fit();
    shades_.shrink_to_fit();
    clear();
}

void PaintCanvas::clear() {
    std::fill(owners_.begin(), owners_.end(), std::uint8_t{0});
    std::fill(shades_.begin(), shades_.end(), std::uint8_t{0});
    palette_[0] = toRgbaBytes(base_);
    // Entry 0 is the base colour; paints start at 1. Palette entries are given back only here, not
    // when their texels are painted over.
    paletteUsed_ = 1;
    counts_ = {};
    counts_[0] = texelCount();
    dirty_ = {0, 0, w_, h_};
}

// Bare texels hold shade 0, so replacing that one entry recolours them all. They may lie anywhere,
// hence the whole canvas is dirty.
void PaintCanvas::setBaseColor(Color color) {
    base_ = color;
    palette_[0] = toRgbaBytes(base_);
    dirty_ = {0, 0, w_, h_};
}

std::uint8_t PaintCanvas::shadeFor(PaintChannel channel, Color color) {
    if (channel == PaintChannel::None) return 0;
    const auto bytes = toRgbaBytes(color);
    // The search skips entry 0: a paint equal to the base colour gets its own entry and keeps its
    // look when the base changes.
    for (int i = 1; i < paletteUsed_; ++i)
        if (palette_[size_t(i)] == bytes) return std::uint8_t(i);
    if (paletteUsed_ < kPaletteSize) {
        palette_[size_t(paletteUsed_)] = bytes;
        return std::uint8_t(paletteUsed_++);
    }
    // Full: the nearest paint already in use.
    int best = 1;
    long bestDistance = -1;
    for (int i = 1; i < kPaletteSize; ++i) {
        // Squared distance over all four bytes, alpha included; on a tie the lower index stays.
        long d = 0;
        for (int k = 0; k < 4; ++k) {
            const long e = long(palette_[size_t(i)][size_t(k)]) - long(bytes[size_t(k)]);
            d += e * e;
        }
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return std::uint8_t(best);
}

// The origin is the middle of the canvas and row 0 is at the top, so y is flipped. On a 4 by 2
// canvas with texels of size 1, texel (0, 0) is centred at (-1.5, 0.5).
Vec2 PaintCanvas::texelCentre(int x, int y) const {
    return {-size_.x * 0.5f + (float(x) + 0.5f) * texelW_, size_.y * 0.5f - (float(y) + 0.5f) * texelH_};
}

bool PaintCanvas::texelAt(Vec2 p, int& x, int& y) const {
    if (!finite(p) || w_ == 0) return false;
    const float fx = std::floor((p.x + size_.x * 0.5f) / texelW_);
    const float fy = std::floor((size_.y * 0.5f - p.y) / texelH_);
    // Compared as floats, because casting a value outside the range of int is undefined. The left
    // and top edges belong to the canvas, the right and bottom ones do not.
    if (fx < 0 || fy < 0 || fx >= float(w_) || fy >= float(h_)) return false;
    x = int(fx);
    y = int(fy);
    return true;
}

// Finds the block of texels whose centres may lie between lo and hi, cut to the canvas. Rows run
// downwards, so the first row comes from hi.y and the last from lo.y.
bool PaintCanvas::texelRange(Vec2 lo, Vec2 hi, TexelBlock& out) const {
    if (w_ == 0 || !finite(lo) || !finite(hi)) return false;
    // One texel of slack each way: the exact test on each centre decides.
    float x0 = std::floor((lo.x + size_.x * 0.5f) / texelW_ - 0.5f) - 1;
    float x1 = std::ceil((hi.x + size_.x * 0.5f) / texelW_ - 0.5f) + 1;
    float y0 = std::floor((size_.y * 0.5f - hi.y) / texelH_ - 0.5f) - 1;
    float y1 = std::ceil((size_.y * 0.5f - lo.y) / texelH_ - 0.5f) + 1;
    x0 = std::max(x0, 0.0f);
    y0 = std::max(y0, 0.0f);
    x1 = std::min(x1, float(w_ - 1));
    y1 = std::min(y1, float(h_ - 1));
    if (x1 < x0 || y1 < y0) return false;
    out = {int(x0), int(y0), int(x1) - int(x0) + 1, int(y1) - int(y0) + 1};
    return true;
}

// Returns true only when the owner changes. The shade is written before that test, so repainting a
// channel's own texel in another colour still shows. Texel 5 uses shade byte 2 at shift 4 and
// owner byte 1 at shift 2.
bool PaintCanvas::put(std::size_t i, PaintChannel channel, std::uint8_t shade) {
    std::uint8_t& shades = shades_[i >> 1];
    const int shadeShift = int(i & 1) * 4;
    shades = std::uint8_t((shades & ~(15 << shadeShift)) | (shade << shadeShift));
    const PaintChannel old = ownerOf(i);
    if (old == channel) return false;
    std::uint8_t& owners = owners_[i >> 2];
    const int ownerShift = int(i & 3) * 2;
    owners = std::uint8_t((owners & ~(3 << ownerShift)) | (static_cast<int>(channel) << ownerShift));
    --counts_[index(old)];
    ++counts_[index(channel)];
    return true;
}

int PaintCanvas::paintCapsule(Vec2 a, Vec2 b, float radius, PaintChannel channel, Color color) {
    if (!std::isfinite(radius) || radius <= 0 || !finite(a) || !finite(b)) return 0;
    // put() has two bits for the channel, so a value out of range is refused before anything is
    // written.
    if (static_cast<int>(channel) >= kPaintChannels) return 0;
    TexelBlock block;
    const Vec2 lo{std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius};
    const Vec2 hi{std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius};
    if (!texelRange(lo, hi, block)) return 0;
    const std::uint8_t shade = shadeFor(channel, color);
    const float r2 = radius * radius;
    int changed = 0;
    // Kept apart from changed: a new colour on texels the channel already owns changes no owner
    // but must still be marked dirty.
    bool touched = false;
    for (int y = block.y; y < block.y + block.h; ++y)
        for (int x = block.x; x < block.x + block.w; ++x) {
            if (sqrDistanceToSegment(texelCentre(x, y), a, b) > r2) continue;
            changed += put(std::size_t(y) * std::size_t(w_) + std::size_t(x), channel, shade);
            touched = true;
        }
    if (touched) markDirty(block);
    return changed;
}

int PaintCanvas::paintShape(const DecalShape& shape, Vec2 at, float scale, float degrees, PaintChannel channel,
                            Color color) {
    if (!std::isfinite(scale) || scale <= 0 || !std::isfinite(degrees) || !finite(at)) return 0;
    if (static_cast<int>(channel) >= kPaintChannels) return 0;
    // The reach is a radius about the origin, so the same square holds the shape at any angle.
    const float reach = shape.reach() * scale;
    // Written as a negation so that NaN fails too; a shape without outline and drops has reach 0
    // and stops here.
    if (!(reach > 0) || !std::isfinite(reach)) return 0;
    TexelBlock block;
    if (!texelRange(at - Vec2{reach, reach}, at + Vec2{reach, reach}, block)) return 0;
    const std::uint8_t shade = shadeFor(channel, color);
    const float inv = 1.0f / scale;
    int changed = 0;
    bool touched = false;
    for (int y = block.y; y < block.y + block.h; ++y)
        for (int x = block.x; x < block.x + block.w; ++x) {
            // Goes backwards, from texel to shape units: move to the origin, turn back, divide by
            // the scale. Testing each texel this way leaves no holes, whatever the scale.
            const Vec2 local = (texelCentre(x, y) - at).rotated(-degrees) * inv;
            if (!shape.contains(local)) continue;
            changed += put(std::size_t(y) * std::size_t(w_) + std::size_t(x), channel, shade);
            touched = true;
        }
    if (touched) markDirty(block);
    return changed;
}

PaintChannel PaintCanvas::owner(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return PaintChannel::None;
    return ownerOf(std::size_t(y) * std::size_t(w_) + std::size_t(x));
}

std::array<std::uint8_t, 4> PaintCanvas::shownAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {0, 0, 0, 0};
    return palette_[shadeOf(std::size_t(y) * std::size_t(w_) + std::size_t(x))];
}

void PaintCanvas::rowRgba(int y, int x, int count, std::uint8_t* out) const {
    // Comparing with w_ - count avoids overflow in x + count. A range that does not fit writes
    // nothing at all: width 10, x 8 and count 3 is refused, as 8 > 7.
    if (y < 0 || y >= h_ || x < 0 || count <= 0 || x > w_ - count) return;
    std::size_t i = std::size_t(y) * std::size_t(w_) + std::size_t(x);
    for (int k = 0; k < count; ++k, ++i, out += 4) {
        const auto& c = palette_[shadeOf(i)];
        out[0] = c[0];
        out[1] = c[1];
        out[2] = c[2];
        out[3] = c[3];
    }
}

double PaintCanvas::share(PaintChannel channel) const {
    const int total = texelCount();
    return total > 0 ? double(count(channel)) / double(total) : 0.0;
}

// Reading also resets the block, so only one consumer can follow the changes.
TexelBlock PaintCanvas::takeDirty() {
    const TexelBlock d = dirty_;
    dirty_ = {};
    return d;
}

}  // namespace fo
