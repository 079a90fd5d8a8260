/*
 * Turns a polyline with a width and colour per point into a triangle list. Near-duplicate points
 * are dropped first, then each remaining point gets a left and a right edge position, and finally
 * each segment becomes two triangles between those edges. The work arrays are members reused
 * between calls, so the result lasts only until the next build.
 */
#include "engine/effects/ribbon_builder.hpp"

#include <stdexcept>
#include <string>

namespace fo {

namespace {

// A quarter turn that keeps length: (1, 0) becomes (0, 1).
Vec2 leftOf(Vec2 dir) { return {-dir.y, dir.x}; }

// A sharp corner would push a mitred edge far out; past this the corner is cut short.
constexpr float kMinMiterCos = 0.35f;

}  // namespace

void RibbonBuilder::build(std::span<const Vec2> points, std::span<const float> widths, std::span<const Color> colors,
                          bool closed) {
    if (widths.size() != points.size() || colors.size() != points.size()) {
        throw std::invalid_argument("RibbonBuilder: " + std::to_string(points.size()) + " points but " +
                                    std::to_string(widths.size()) + " widths and " + std::to_string(colors.size()) +
                                    " colours");
    }
    vertices_.clear();
    colors_.clear();
    kept_.clear();
    constexpr float kSame = 1e-10f;
    // A repeated point would give a segment with no direction. Comparing squared distance with the
    // last kept point, about 0.00001 units at the limit, means many tiny steps still add up to a
    // kept one. Indices are stored so widths and colours stay matched to their points.
    for (size_t i = 0; i < points.size(); ++i)
        if (kept_.empty() || (points[i] - points[kept_.back()]).sqrLength() > kSame) kept_.push_back(i);
    // A loop whose last point repeats its first would otherwise close with a zero-length segment.
    if (closed && kept_.size() > 2 && (points[kept_.back()] - points[kept_.front()]).sqrLength() <= kSame)
        kept_.pop_back();
    const size_t n = kept_.size();
    if (n < 2) return;
    // With two points the closing segment would just retrace the first, so the line is treated as
    // open.
    closed = closed && n > 2;

    left_.resize(n);
    right_.resize(n);
    auto at = [&](size_t k) { return points[kept_[k]]; };
    for (size_t k = 0; k < n; ++k) {
        bool hasPrev = k > 0 || closed, hasNext = k + 1 < n || closed;
        Vec2 p = at(k);
        Vec2 inDir = hasPrev ? (p - at(k > 0 ? k - 1 : n - 1)).normalized() : Vec2{};
        Vec2 outDir = hasNext ? (at(k + 1 < n ? k + 1 : 0) - p).normalized() : Vec2{};
        Vec2 normal;
        float stretch = 1;
        if (hasPrev && hasNext) {
            Vec2 n0 = leftOf(inDir), n1 = leftOf(outDir);
            normal = (n0 + n1).normalized();
            if (normal == Vec2{}) normal = n0;  // doubling straight back
            // The dot product is the cosine of half the turn. A 90 degree corner gives 0.707 and a
            // stretch of 1.41, which keeps both edges half a width from the centre line.
            stretch = 1.0f / std::max(Vec2::dot(normal, n0), kMinMiterCos);
        } else {
            normal = leftOf(hasNext ? outDir : inDir);
        }
        Vec2 offset = normal * (0.5f * std::max(widths[kept_[k]], 0.0f) * stretch);
        left_[k] = p + offset;
        right_[k] = p - offset;
    }
    const size_t segments = closed ? n : n - 1;
    for (size_t k = 0; k < segments; ++k) {
        // Only a closed ribbon reaches the wrap to 0, on its last segment.
        size_t j = k + 1 < n ? k + 1 : 0;
        Color ci = colors[kept_[k]], cj = colors[kept_[j]];
        // Neighbouring segments reuse the same edge positions, so they meet at a corner without a
        // gap.
        const Vec2 tri[6] = {left_[k], right_[k], left_[j], right_[k], right_[j], left_[j]};
        const Color col[6] = {ci, ci, cj, ci, cj, cj};
        for (int v = 0; v < 6; ++v) {
            vertices_.push_back(tri[v]);
            colors_.push_back(col[v]);
        }
    }
}

}  // namespace fo
