/*
 * Builds decal outlines and drops and answers whether a point lies in them. disc() needs only one
 * drop, while splat() derives all its variety from a seeded generator, so the number and order of
 * its draws are part of the result.
 */
#include "engine/paint/decal_shape.hpp"

#include <algorithm>
#include <cmath>

namespace fo {

DecalShape DecalShape::disc(float radius) {
    DecalShape s;
    s.drops.push_back({{0, 0}, radius});
    return s;
}

DecalShape DecalShape::splat(int lobes, std::uint32_t seed) {
    lobes = std::clamp(lobes, 3, 32);
    // Its own small generator: the same seed gives the same splat on every run and machine.
    std::uint32_t state = seed * 2654435761u + 0x9e3779b9u;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // 24 bits fit a float exactly, so the result stays below 1.
        return float(state >> 8) / float(1u << 24);  // 0..1
    };
    struct Lobe {
        float angle, height;
    };
    std::vector<Lobe> bumps;
    for (int k = 0; k < lobes; ++k)
        bumps.push_back({(float(k) + 0.35f * (next() - 0.5f)) * 360.0f / float(lobes), 0.1f + 0.18f * next()});
    DecalShape s;
    constexpr int kPoints = 96;
    for (int i = 0; i < kPoints; ++i) {
        const float deg = float(i) * 360.0f / kPoints;
        float r = 0.78f;
        for (const Lobe& b : bumps) {
            // Without the sign test the even power would raise a second bump on the opposite side.
            const float c = std::cos(mathf::deltaAngle(deg, b.angle) * kDeg2Rad);
            if (c > 0) r += b.height * std::pow(c, 24.0f);
        }
        s.outline.push_back(Vec2{r, 0}.rotated(deg));
    }
    // Drops flung past the rim, between some of the bumps.
    for (int k = 0; k < lobes; k += 2) {
        // Half a lobe spacing past the bump: 20 degrees for 9 lobes.
        const float deg = bumps[size_t(k)].angle + 180.0f / float(lobes);
        s.drops.push_back({Vec2{0.98f + 0.14f * next(), 0}.rotated(deg), 0.05f + 0.05f * next()});
    }
    return s;
}

bool DecalShape::contains(Vec2 p) const {
    for (const Drop& d : drops)
        if ((p - d.centre).sqrLength() <= d.radius * d.radius) return true;
    bool inside = false;
    const size_t n = outline.size();
    if (n < 3) return false;
    // j trails i and starts at the last point, which closes the outline.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = outline[i], b = outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Outline points suffice, since no edge reaches farther than its ends.
float DecalShape::reach() const {
    float r = 0;
    for (const Vec2& p : outline) r = std::max(r, p.length());
    for (const Drop& d : drops) r = std::max(r, d.centre.length() + d.radius);
    return r;
}

}  // namespace fo
