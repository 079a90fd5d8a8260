/*
 * Builds fill regions as sets of half-planes and cuts convex outlines against them. fillRegions()
 * describes the filled part of a rect, and appendFilled() runs a convex polygon through
 * clipConvex() once for each plane of a region, then fans what is left into triangles. The outline
 * functions produce convex polygons that can be fed in. Nothing is shared between calls; the
 * results depend on the arguments alone.
 */
#include "engine/ui/shape_fill.hpp"

#include <stdexcept>

namespace fo {

namespace {

// Half-planes bounding the wedge swept counter-clockwise from `fromDeg` to `toDeg` (at most
// 180 apart) about `c`.
ConvexRegion wedge(Vec2 c, float fromDeg, float toDeg) {
    const Vec2 u{std::cos(fromDeg * kDeg2Rad), std::sin(fromDeg * kDeg2Rad)};
    const Vec2 v{std::cos(toDeg * kDeg2Rad), std::sin(toDeg * kDeg2Rad)};
    // Left of the start ray and right of the end ray.
    const Vec2 n1{u.y, -u.x}, n2{-v.y, v.x};
    // Each offset makes its plane pass through c. For 0 to 90 degrees about the origin the normals
    // are (0, -1) and (-1, 0), which keep y >= 0 and x >= 0: the upper right quarter.
    return {{n1, Vec2::dot(n1, c)}, {n2, Vec2::dot(n2, c)}};
}

float originAngle(FillOrigin o) {
    switch (o) {
        case FillOrigin::Right: return 0;
        case FillOrigin::Top: return 90;
        case FillOrigin::Left: return 180;
        case FillOrigin::Bottom: return 270;
    }
    return 90;
}

}  // namespace

std::vector<ConvexRegion> fillRegions(Rect r, FillMethod method, FillOrigin origin, bool clockwise, float amount) {
    if (method == FillMethod::None || amount >= 1) return {ConvexRegion{}};
    // Written as a negation so that a NaN amount also fills nothing.
    if (!(amount > 0)) return {};
    switch (method) {
        case FillMethod::Horizontal:
            // Half-planes keep the lower side, so "x at least" is stated with both sides negated.
            // For a rect from 0 to 100 and an amount of 0.25, -x <= -75 keeps 75 to 100.
            if (origin == FillOrigin::Right) return {{{{-1, 0}, -(r.x + (1 - amount) * r.w)}}};
            return {{{{1, 0}, r.x + amount * r.w}}};
        case FillMethod::Vertical:
            if (origin == FillOrigin::Top) return {{{{0, -1}, -(r.y + (1 - amount) * r.h)}}};
            return {{{{0, 1}, r.y + amount * r.h}}};
        case FillMethod::Radial360: {
            const float sweep = 360.0f * amount, a0 = originAngle(origin);
            // Clockwise on screen is clockwise in these y-up units too.
            float from = clockwise ? a0 - sweep : a0;
            const float to = from + sweep;
            std::vector<ConvexRegion> out;
            // Wedges are cut off 180 degrees at a time. A clockwise fill of 0.75 from Top runs
            // from -180 to 90 and gives -180 to 0 and 0 to 90. The small tolerance keeps rounding
            // from adding a sliver at the end.
            while (from < to - 1e-4f) {
                const float end = std::min(to, from + 180.0f);
                out.push_back(wedge(r.center(), from, end));
                from = end;
            }
            return out;
        }
        case FillMethod::None: break;
    }
    return {ConvexRegion{}};
}

std::vector<Vec2> clipConvex(std::span<const Vec2> poly, const HalfPlane& plane) {
    std::vector<Vec2> out;
    if (poly.empty()) return out;
    out.reserve(poly.size() + 1);
    auto side = [&](Vec2 p) { return Vec2::dot(plane.normal, p) - plane.offset; };
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        const float sa = side(a), sb = side(b);
        if (sa <= 0) out.push_back(a);
        // Only an edge with ends strictly on opposite sides adds a crossing; a corner exactly on
        // the plane was already kept above and would otherwise appear twice. Distances of -1 and 3
        // put the crossing a quarter of the way from a to b.
        if ((sa < 0 && sb > 0) || (sa > 0 && sb < 0)) out.push_back(Vec2::lerp(a, b, sa / (sa - sb)));
    }
    return out;
}

void appendFilled(std::span<const Vec2> convex, std::span<const ConvexRegion> regions, std::vector<Vec2>& tris) {
    for (const ConvexRegion& region : regions) {
        // Each region cuts a fresh copy of the polygon, so the regions add up rather than
        // narrowing one another.
        std::vector<Vec2> piece(convex.begin(), convex.end());
        for (const HalfPlane& plane : region) {
            piece = clipConvex(piece, plane);
            if (piece.size() < 3) break;
        }
        // A fan from the first corner covers the piece because clipping keeps it convex: five
        // corners give three triangles. Fewer than three give none, which covers pieces clipped
        // away above.
        for (size_t i = 1; i + 1 < piece.size(); ++i) {
            tris.push_back(piece[0]);
            tris.push_back(piece[i]);
            tris.push_back(piece[i + 1]);
        }
    }
}

std::vector<Vec2> ellipseOutline(Vec2 c, Vec2 radii, int segments) {
    if (segments < 3) throw std::invalid_argument("ellipseOutline: needs at least 3 segments");
    std::vector<Vec2> out;
    out.reserve(size_t(segments));
    for (int i = 0; i < segments; ++i) {
        const float t = 2.0f * kPi * float(i) / float(segments);
        out.push_back({c.x + radii.x * std::cos(t), c.y + radii.y * std::sin(t)});
    }
    return out;
}

std::vector<Vec2> roundedRectOutline(Rect r, float radius, int cornerSegments) {
    // At most half the shorter side, so that neighbouring corner arcs meet at most and never
    // overlap.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    if (radius <= 0 || cornerSegments < 1)
        return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    const Vec2 centers[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    std::vector<Vec2> out;
    out.reserve(size_t(4 * (cornerSegments + 1)));
    // Bottom-right corner starts at -90 degrees; each corner turns a quarter.
    for (int k = 0; k < 4; ++k) {
        const float start = -90.0f + 90.0f * float(k);
        // Both ends of the arc are included, and the straight sides arise from joining one
        // corner's last point to the next one's first. Four segments a corner make 20 points.
        for (int i = 0; i <= cornerSegments; ++i) {
            const float a = (start + 90.0f * float(i) / float(cornerSegments)) * kDeg2Rad;
            out.push_back(centers[k] + Vec2{std::cos(a), std::sin(a)} * radius);
        }
    }
    return out;
}

}  // namespace fo
