/*
 * Tests and splits polygon outlines given as rings, where the last point joins back to the first.
 * Nearly everything rests on the sign of a cross product: positive is a left turn, negative a
 * right turn, zero a straight line. The triangulation relies on an outline for which
 * polygonProblem returns an empty string, and does not run that check itself.
 */
#include "engine/physics2d/polygon_pieces.hpp"

#include <algorithm>
#include <cmath>

namespace fo::phys {

namespace {

float cross(Vec2 o, Vec2 a, Vec2 b) { return Vec2::cross(a - o, b - o); }

// Proper or touching intersection of segments ab and cd.
bool segmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // Each value tells which side of one segment's line an end of the other lies on; strictly
    // opposite sides both ways mean a true crossing.
    float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // A bounding box test is enough here, because it runs only once a zero cross product has put r
    // on the line through p and q.
    auto onSegment = [](Vec2 p, Vec2 q, Vec2 r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) || (d3 == 0 && onSegment(a, b, c)) ||
           (d4 == 0 && onSegment(a, b, d));
}

// Needs a, b, c counter-clockwise. A point on an edge counts as inside.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

}  // namespace

// Shoelace sum: the unit square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2, halved to 1;
// the reverse order gives -1.
float signedArea(std::span<const Vec2> pts) {
    float twice = 0;
    for (size_t i = 0; i < pts.size(); ++i) twice += Vec2::cross(pts[i], pts[(i + 1) % pts.size()]);
    return twice * 0.5f;
}

bool isConvex(std::span<const Vec2> pts) {
    if (pts.size() < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        float c = cross(pts[i], pts[(i + 1) % pts.size()], pts[(i + 2) % pts.size()]);
        int s = c > 0 ? 1 : (c < 0 ? -1 : 0);
        if (s == 0) continue;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    // Still zero when all points lie on one line, which is not convex.
    return sign != 0;
}

std::string polygonProblem(std::span<const Vec2> pts) {
    if (pts.size() < 3) return "needs at least 3 points, got " + std::to_string(pts.size());
    for (Vec2 p : pts)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "has a point that is not finite";
    // The modulo also compares the last point with the first, so an outline closed by repeating
    // its start is refused.
    for (size_t i = 0; i < pts.size(); ++i)
        if (pts[i] == pts[(i + 1) % pts.size()]) return "repeats point " + std::to_string(i);
    if (std::fabs(signedArea(pts)) < 1e-9f) return "has no area";
    size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            // Neighbouring edges share a point; only non-adjacent edges may not meet.
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;
            if (segmentsMeet(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n]))
                return "crosses itself (edges " + std::to_string(i) + " and " + std::to_string(j) + ")";
        }
    }
    return {};
}

// Without straight runs, n points give n - 2 triangles: the unit square loses the ear at (0,0),
// and the three points left form the second triangle.
std::vector<std::array<Vec2, 3>> triangulate(std::span<const Vec2> input) {
    std::vector<Vec2> ring(input.begin(), input.end());
    // The ear test reads a positive turn as a convex corner, which holds only for a
    // counter-clockwise ring.
    if (signedArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    std::vector<std::array<Vec2, 3>> out;
    // Each pass clips one ear; a simple polygon always has one, so the guard only stops a
    // malformed outline from looping.
    for (size_t guard = 0; ring.size() > 3 && guard < input.size() * input.size(); ++guard) {
        size_t n = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            float turn = cross(a, b, c);
            if (std::fabs(turn) <= 1e-9f) {  // a point on a straight run adds nothing
                ring.erase(ring.begin() + static_cast<long>(i));
                // Ends the scan, since the erase has shifted the indices and n is out of date.
                clipped = true;
                continue;
            }
            if (turn < 0) continue;  // reflex corner: not an ear
            bool blocked = false;
            for (size_t k = 0; k < n && !blocked; ++k) {
                if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
                blocked = insideTriangle(ring[k], a, b, c);
            }
            if (blocked) continue;
            out.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) break;
    }
    if (ring.size() == 3) out.push_back({ring[0], ring[1], ring[2]});
    return out;
}

}  // namespace fo::phys
