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
    float t = len2 > 0 ? Vec2::dot(p - a, d) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return (p - (a + d * t)).sqrLength();
}

}  // namespace

std::array<std::uint8_t, 4> toRgbaBytes(Color c) {
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

TexelBlock TexelBlock::united(const TexelBlock& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    const int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

void PaintCanvas::resize(Vec2 size, float texelsPerUnit) {
    const bool usable = finite(size) && size.x > 0 && size.y > 0 && std::isfinite(texelsPerUnit) && texelsPerUnit > 0;
    auto side = [&](float units) {
        const double n = std::round(double(units) * double(texelsPerUnit));
        return static_cast<int>(std::clamp(n, 1.0, double(kMaxSide)));
    };
    size_ = usable ? size : Vec2{0, 0};
    w_ = usable ? side(size.x) : 0;
    h_ = usable ? side(size.y) : 0;
    texelW_ = usable ? size.x / float(w_) : 1.0f;
    texelH_ = usable ? size.y / float(h_) : 1.0f;
    owners_.assign(std::size_t(w_) * std::size_t(h_), PaintChannel::None);
    rgba_.assign(owners_.size() * 4, 0);
    clear();
}

void PaintCanvas::clear() {
    std::fill(owners_.begin(), owners_.end(), PaintChannel::None);
    const auto b = toRgbaBytes(base_);
    for (std::size_t i = 0; i < owners_.size(); ++i) std::copy(b.begin(), b.end(), rgba_.begin() + std::ptrdiff_t(i * 4));
    counts_ = {};
    counts_[0] = texelCount();
    dirty_ = {0, 0, w_, h_};
}

void PaintCanvas::setBaseColor(Color color) {
    base_ = color;
    const auto b = toRgbaBytes(base_);
    for (std::size_t i = 0; i < owners_.size(); ++i)
        if (owners_[i] == PaintChannel::None) std::copy(b.begin(), b.end(), rgba_.begin() + std::ptrdiff_t(i * 4));
    dirty_ = {0, 0, w_, h_};
}

Vec2 PaintCanvas::texelCentre(int x, int y) const {
    return {-size_.x * 0.5f + (float(x) + 0.5f) * texelW_, size_.y * 0.5f - (float(y) + 0.5f) * texelH_};
}

bool PaintCanvas::texelAt(Vec2 p, int& x, int& y) const {
    if (!finite(p) || w_ == 0) return false;
    const float fx = std::floor((p.x + size_.x * 0.5f) / texelW_);
    const float fy = std::floor((size_.y * 0.5f - p.y) / texelH_);
    if (fx < 0 || fy < 0 || fx >= float(w_) || fy >= float(h_)) return false;
    x = int(fx);
    y = int(fy);
    return true;
}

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

bool PaintCanvas::put(int i, PaintChannel channel, const std::array<std::uint8_t, 4>& color) {
    std::uint8_t* px = &rgba_[std::size_t(i) * 4];
    std::copy(color.begin(), color.end(), px);
    const PaintChannel old = owners_[std::size_t(i)];
    if (old == channel) return false;
    --counts_[index(old)];
    ++counts_[index(channel)];
    owners_[std::size_t(i)] = channel;
    return true;
}

int PaintCanvas::paintCapsule(Vec2 a, Vec2 b, float radius, PaintChannel channel, Color color) {
    if (!std::isfinite(radius) || radius <= 0 || !finite(a) || !finite(b)) return 0;
    TexelBlock block;
    const Vec2 lo{std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius};
    const Vec2 hi{std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius};
    if (!texelRange(lo, hi, block)) return 0;
    const auto bytes = toRgbaBytes(channel == PaintChannel::None ? base_ : color);
    const float r2 = radius * radius;
    int changed = 0;
    bool touched = false;
    for (int y = block.y; y < block.y + block.h; ++y)
        for (int x = block.x; x < block.x + block.w; ++x) {
            if (sqrDistanceToSegment(texelCentre(x, y), a, b) > r2) continue;
            changed += put(y * w_ + x, channel, bytes);
            touched = true;
        }
    if (touched) markDirty(block);
    return changed;
}

int PaintCanvas::paintShape(const DecalShape& shape, Vec2 at, float scale, float degrees, PaintChannel channel,
                            Color color) {
    if (!std::isfinite(scale) || scale <= 0 || !std::isfinite(degrees) || !finite(at)) return 0;
    const float reach = shape.reach() * scale;
    if (!(reach > 0) || !std::isfinite(reach)) return 0;
    TexelBlock block;
    if (!texelRange(at - Vec2{reach, reach}, at + Vec2{reach, reach}, block)) return 0;
    const auto bytes = toRgbaBytes(channel == PaintChannel::None ? base_ : color);
    const float inv = 1.0f / scale;
    int changed = 0;
    bool touched = false;
    for (int y = block.y; y < block.y + block.h; ++y)
        for (int x = block.x; x < block.x + block.w; ++x) {
            const Vec2 local = (texelCentre(x, y) - at).rotated(-degrees) * inv;
            if (!shape.contains(local)) continue;
            changed += put(y * w_ + x, channel, bytes);
            touched = true;
        }
    if (touched) markDirty(block);
    return changed;
}

PaintChannel PaintCanvas::owner(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return PaintChannel::None;
    return owners_[std::size_t(y) * std::size_t(w_) + std::size_t(x)];
}

std::array<std::uint8_t, 4> PaintCanvas::shownAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {0, 0, 0, 0};
    const std::uint8_t* px = &rgba_[(std::size_t(y) * std::size_t(w_) + std::size_t(x)) * 4];
    return {px[0], px[1], px[2], px[3]};
}

double PaintCanvas::share(PaintChannel channel) const {
    const int total = texelCount();
    return total > 0 ? double(count(channel)) / double(total) : 0.0;
}

TexelBlock PaintCanvas::takeDirty() {
    const TexelBlock d = dirty_;
    dirty_ = {};
    return d;
}

}  // namespace fo
