/*
 * Builds solids as one vertex list, one flat index list and faces that are coloured runs within
 * it. The shape builders add vertices first and then pass their indices to addFace(), which
 * refuses indices that don't exist yet. Corners are listed counter-clockwise seen from outside,
 * because the scene renderer works out from that order which faces are turned away.
 */
#include "engine/physics3d/solid_mesh.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace fo {

uint32_t SolidMesh::addVertex(Vec3 v) {
    vertices.push_back(v);
    return uint32_t(vertices.size() - 1);
}

// Everything is checked before anything is stored, so a throw leaves the mesh unchanged.
void SolidMesh::addFace(std::span<const uint32_t> corners, Color color) {
    if (corners.size() < 3) throw std::invalid_argument("SolidMesh face needs three corners, got " + std::to_string(corners.size()));
    for (uint32_t i : corners)
        if (i >= vertices.size()) throw std::invalid_argument("SolidMesh face corner " + std::to_string(i) + " out of range");
    // The run's start is read before the corners go in: with 8 indices stored, a four-cornered
    // face gets first 8 and count 4.
    faces.push_back({uint32_t(indices.size()), uint32_t(corners.size()), color});
    indices.insert(indices.end(), corners.begin(), corners.end());
}

void SolidMesh::append(const SolidMesh& other, Vec3 offset) {
    const uint32_t base = uint32_t(vertices.size());
    for (const Vec3& v : other.vertices) vertices.push_back(v + offset);
    for (const SolidFace& f : other.faces) {
        faces.push_back({uint32_t(indices.size()), f.count, f.color});
        // The other mesh's indices count from its own first vertex: its corner 2, appended to a
        // mesh of 8 vertices, becomes 10.
        for (uint32_t k = 0; k < f.count; ++k) indices.push_back(other.indices[f.first + k] + base);
    }
}

SolidMesh SolidMesh::box(Vec3 size, Color color) {
    SolidMesh m;
    const Vec3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i) m.addVertex({i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
    // Corner i has x from bit 0, y from bit 1, z from bit 2.
    const uint32_t faces[6][4] = {{1, 3, 7, 5}, {0, 4, 6, 2}, {2, 6, 7, 3}, {0, 1, 5, 4}, {4, 5, 7, 6}, {0, 2, 3, 1}};
    // The faces come in the order +x, -x, +y, -y, +z, -z; corners 1, 3, 7 and 5, for example,
    // share bit 0 and so lie on +x.
    for (const auto& f : faces) m.addFace(f, color);
    return m;
}

// Vertex 0 is the bottom pole, then come rings - 1 circles of segments vertices, then the top
// pole. Triangles close both ends and quads fill the bands between circles. With the least values,
// 2 rings and 3 segments, there is one circle, no quads, 5 vertices and 6 triangles.
SolidMesh SolidMesh::sphere(float radius, int rings, int segments, const std::function<Color(Vec3)>& paint) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    SolidMesh m;
    const uint32_t bottom = m.addVertex({0, -radius, 0});
    for (int r = 1; r < rings; ++r) {
        const float lat = -kPi / 2 + kPi * float(r) / float(rings);
        for (int s = 0; s < segments; ++s) {
            const float lon = 2 * kPi * float(s) / float(segments);
            m.addVertex({radius * std::cos(lat) * std::cos(lon), radius * std::sin(lat), radius * std::cos(lat) * std::sin(lon)});
        }
    }
    const uint32_t top = m.addVertex({0, radius, 0});
    // Circles count from 1, and s wraps so the last face joins the first vertex: with 8 segments,
    // ring(2, 8) is 1 + 8 + 0 = 9, the same as ring(2, 0).
    auto ring = [&](int r, int s) { return uint32_t(1 + (r - 1) * segments + (s % segments)); };
    auto colourOf = [&](std::initializer_list<uint32_t> corners) {
        Vec3 c;
        for (uint32_t i : corners) c += m.vertices[i];
        // paint gets the unit direction from the centre to the face's middle, once per face; an
        // empty paint gives white.
        return paint ? paint(c.normalized()) : Colors::white;
    };
    // Counter-clockwise seen from outside: longitude grows from +x towards +z, which seen
    // from outside runs clockwise, so each face lists its corners the other way.
    for (int s = 0; s < segments; ++s) {
        const uint32_t a = ring(1, s), b = ring(1, s + 1);
        const uint32_t f[3] = {bottom, a, b};
        m.addFace(f, colourOf({bottom, a, b}));
    }
    for (int r = 1; r < rings - 1; ++r)
        for (int s = 0; s < segments; ++s) {
            const uint32_t a = ring(r, s), b = ring(r, s + 1), c = ring(r + 1, s + 1), d = ring(r + 1, s);
            const uint32_t f[4] = {a, d, c, b};
            m.addFace(f, colourOf({a, b, c, d}));
        }
    for (int s = 0; s < segments; ++s) {
        const uint32_t a = ring(rings - 1, s), b = ring(rings - 1, s + 1);
        const uint32_t f[3] = {top, b, a};
        m.addFace(f, colourOf({top, a, b}));
    }
    return m;
}

// Turns a profile around the y axis. Rings must run from low y to high y for the faces to point
// outwards. A ring's colour paints the band above it.
SolidMesh SolidMesh::lathe(std::span<const LatheRing> rings, int segments) {
    if (rings.size() < 2) throw std::invalid_argument("SolidMesh::lathe needs two rings");
    segments = std::max(segments, 3);
    SolidMesh m;
    // Each ring's vertices; a ring of radius 0 is one point.
    std::vector<std::vector<uint32_t>> at;
    for (const LatheRing& r : rings) {
        std::vector<uint32_t> ids;
        if (r.radius <= 0) {
            // The one index is repeated for every segment, so the loop below can look up a point
            // like a full ring.
            ids.assign(size_t(segments), m.addVertex({0, r.y, 0}));
        } else {
            for (int s = 0; s < segments; ++s) {
                const float a = 2 * kPi * float(s) / float(segments);
                ids.push_back(m.addVertex({r.radius * std::cos(a), r.y, r.radius * std::sin(a)}));
            }
        }
        at.push_back(std::move(ids));
    }
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        const Color c = rings[r].color;
        const bool lowPoint = rings[r].radius <= 0, highPoint = rings[r + 1].radius <= 0;
        for (int s = 0; s < segments; ++s) {
            const int n = (s + 1) % segments;
            const uint32_t a = at[r][size_t(s)], b = at[r][size_t(n)], d = at[r + 1][size_t(s)], e = at[r + 1][size_t(n)];
            // At a point both corners of that side are the same vertex, so the band is made of
            // triangles there.
            if (lowPoint) {
                const uint32_t f[3] = {a, d, e};
                m.addFace(f, c);
            } else if (highPoint) {
                const uint32_t f[3] = {a, d, b};
                m.addFace(f, c);
            } else {
                const uint32_t f[4] = {a, d, e, b};
                m.addFace(f, c);
            }
        }
    }
    // Flat caps where an end is not a point.
    if (rings.front().radius > 0) {
        std::vector<uint32_t> cap(at.front().begin(), at.front().end());
        m.addFace(cap, rings.front().color);
    }
    if (rings.back().radius > 0) {
        // Reversed, because the upper cap faces up while the ring's own order faces down.
        std::vector<uint32_t> cap(at.back().rbegin(), at.back().rend());
        // The last ring has no band above it, so its cap takes the colour of the band below: with
        // three rings, rings[1].
        m.addFace(cap, rings[rings.size() - 2].color);
    }
    return m;
}

SolidMesh SolidMesh::prism(std::span<const Vec2> outline, float bottom, float top, Color color) {
    if (outline.size() < 3) throw std::invalid_argument("SolidMesh::prism needs three corners");
    // Seen from above, world +z runs down the view (right-handed), so an outline that turns
    // counter-clockwise in plain x-z terms turns clockwise there: reversed, the top faces up.
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Sums to twice the signed area. The square (0,0), (1,0), (1,1), (0,1) gives 2, above 0,
        // so it is reversed.
        area += a.x * b.y - b.x * a.y;
    }
    std::vector<Vec2> o(outline.begin(), outline.end());
    if (area > 0) std::reverse(o.begin(), o.end());
    SolidMesh m;
    const uint32_t n = uint32_t(o.size());
    // An outline point's y is world z. Vertices 0 to n - 1 form the bottom and n to 2n - 1 the
    // top, so n + i stands right above i.
    for (const Vec2& p : o) m.addVertex({p.x, bottom, p.y});
    for (const Vec2& p : o) m.addVertex({p.x, top, p.y});
    std::vector<uint32_t> topFace, bottomFace;
    for (uint32_t i = 0; i < n; ++i) topFace.push_back(n + i);
    // Runs from n - 1 down to 0, the opposite way to the top, so that this face points down.
    for (uint32_t i = n; i-- > 0;) bottomFace.push_back(i);
    m.addFace(topFace, color);
    m.addFace(bottomFace, color);
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t j = (i + 1) % n;
        const uint32_t f[4] = {i, j, n + j, n + i};
        m.addFace(f, color);
    }
    return m;
}

}  // namespace fo
