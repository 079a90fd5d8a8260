#include "engine/render/tessellation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/polygon_triangulator.hpp"

namespace fo {
namespace {

TEST(ArcSegments, FollowTheSizeOnScreen) {
    // A 4-pixel dot is a handful of triangles; a full-screen disc is smooth.
    EXPECT_LE(tess::arcSegments(2.0f, 2 * kPi), 8);
    EXPECT_GE(tess::arcSegments(540.0f, 2 * kPi), 64);
    EXPECT_LE(tess::arcSegments(1e6f, 2 * kPi), tess::kMaxCurveSegments);
    EXPECT_EQ(tess::arcSegments(0.0f, 2 * kPi), 6);
    int previous = 0;
    for (float r : {1.0f, 3.0f, 10.0f, 30.0f, 100.0f, 300.0f, 1000.0f}) {
        const int n = tess::arcSegments(r, 2 * kPi);
        EXPECT_GE(n, previous) << "radius " << r;
        previous = n;
        // The chord's furthest point from the true circle stays within the tolerance.
        if (n < tess::kMaxCurveSegments) {
            EXPECT_LE(r * (1 - std::cos(kPi / n)), tess::kCurveTolerancePx + 1e-4f);
        }
    }
    // Part of a circle needs a matching part of the segments, and never none.
    EXPECT_NEAR(tess::arcSegments(300.0f, kPi * 0.5f), tess::arcSegments(300.0f, 2 * kPi) / 4.0, 1.0);
    EXPECT_EQ(tess::arcSegments(300.0f, 0.0f), 1);
}

// Triangles from the triangulator tile the polygon exactly when their areas, all of one
// winding, add up to the polygon's own area: an overlap or a fold would break one or the other.
struct TilingCase {
    const char* name;
    std::vector<Vec2> polygon;
    int expectedTriangles;
};

class PolygonTilingTest : public ::testing::TestWithParam<TilingCase> {};

TEST_P(PolygonTilingTest, TrianglesCoverTheAreaOnceWithOneWinding) {
    const TilingCase& c = GetParam();
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "clockwise" : "as given");
        std::vector<Vec2> polygon = c.polygon;
        if (reversed) std::reverse(polygon.begin(), polygon.end());
        MeshBuilder mesh;
        PolygonTriangulator triangulator;
        triangulator.fill(mesh, polygon, SDL_Color{255, 255, 255, 255});
        float polygonArea = 0;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            polygonArea += 0.5f * Vec2::cross(polygon[i], polygon[(i + 1) % polygon.size()]);
        }
        const auto& v = mesh.vertices();
        const auto& idx = mesh.indices();
        ASSERT_EQ(int(idx.size()), 3 * c.expectedTriangles);
        float sum = 0;
        for (std::size_t i = 0; i < idx.size(); i += 3) {
            const Vec2 a{v[idx[i]].position.x, v[idx[i]].position.y};
            const Vec2 b{v[idx[i + 1]].position.x, v[idx[i + 1]].position.y};
            const Vec2 d{v[idx[i + 2]].position.x, v[idx[i + 2]].position.y};
            const float area = 0.5f * Vec2::cross(b - a, d - a);
            EXPECT_GE(area * polygonArea, 0.0f) << "triangle " << i / 3 << " is folded over";
            sum += area;
        }
        EXPECT_NEAR(sum, polygonArea, 1e-3f * std::fabs(polygonArea));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PolygonTilingTest,
    ::testing::Values(
        TilingCase{"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 2},
        TilingCase{"ell", {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}, 4},
        TilingCase{"star", {{0, 10}, {2, 3}, {9, 3}, {3, -1}, {6, -8}, {0, -4}, {-6, -8}, {-3, -1}, {-9, 3}, {-2, 3}}, 8},
        // Collinear points along an edge and a repeated closing point are tolerated.
        TilingCase{"comb", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {8, 10}, {8, 2}, {6, 2}, {6, 10}, {4, 10}, {4, 2}, {2, 2},
                            {2, 10}, {0, 10}, {0, 0}}, 11}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LongQuadSlicing, KeepsTheAreaAndColoursWhileShrinkingBoundingBoxes) {
    // A 300-pixel line at 30 degrees, 4 pixels wide, red fading to blue along it; and a
    // small square, whose boxes are barely wasted and which is left whole.
    MeshBuilder mesh;
    mesh.setSliceLongQuads(true);
    const Vec2 dir = Vec2{1, 0}.rotated(30), n = Vec2{-dir.y, dir.x} * 2.0f, end = dir * 300.0f;
    const SDL_Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    mesh.longQuad(mesh.vertex(n, red), mesh.vertex(end + n, blue), mesh.vertex(end - n, blue), mesh.vertex(-n, red));
    mesh.longQuad(mesh.vertex({0, 50}, red), mesh.vertex({20, 50}, red), mesh.vertex({20, 70}, red),
                  mesh.vertex({0, 70}, red));

    struct Totals {
        float area = 0, boxes = 0;
    };
    auto measure = [&](const MeshBuilder& m) {
        Totals t;
        const auto& v = m.vertices();
        const auto& idx = m.indices();
        for (std::size_t i = 0; i < idx.size(); i += 3) {
            const Vec2 p{v[idx[i]].position.x, v[idx[i]].position.y};
            const Vec2 q{v[idx[i + 1]].position.x, v[idx[i + 1]].position.y};
            const Vec2 r{v[idx[i + 2]].position.x, v[idx[i + 2]].position.y};
            t.area += 0.5f * std::fabs(Vec2::cross(q - p, r - p));
            t.boxes += (std::max({p.x, q.x, r.x}) - std::min({p.x, q.x, r.x})) *
                       (std::max({p.y, q.y, r.y}) - std::min({p.y, q.y, r.y}));
        }
        return t;
    };
    MeshBuilder whole = mesh;
    whole.setSliceLongQuads(false);
    whole.emitLongQuads();
    mesh.emitLongQuads();
    const Totals before = measure(whole), after = measure(mesh);
    EXPECT_EQ(whole.indexCount(), 12);
    EXPECT_NEAR(after.area, before.area, 1e-3f * before.area);  // no overlap, no hole
    EXPECT_LT(after.boxes, before.boxes / 4);
    // Every new vertex along the line carries the colour of its place on the fade.
    ASSERT_GT(mesh.vertexCount(), whole.vertexCount());
    for (int i = whole.vertexCount(); i < mesh.vertexCount(); ++i) {
        const SDL_Vertex& v = mesh.vertices()[std::size_t(i)];
        const float t = Vec2::dot(Vec2{v.position.x, v.position.y}, dir) / 300.0f;
        EXPECT_NEAR(v.color.r, 255 * (1 - t), 2) << "at " << t;
        EXPECT_NEAR(v.color.b, 255 * t, 2) << "at " << t;
    }
}

TEST(PolygonTriangulator, DegenerateInputDrawsNothing) {
    MeshBuilder mesh;
    PolygonTriangulator triangulator;
    const SDL_Color white{255, 255, 255, 255};
    const std::vector<Vec2> two{{0, 0}, {1, 1}}, flat{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    triangulator.fill(mesh, two, white);
    triangulator.fill(mesh, flat, white);
    EXPECT_TRUE(mesh.empty());
    // A bow tie crosses itself; it must still end and produce only whole triangles.
    const std::vector<Vec2> bowTie{{0, 0}, {10, 10}, {10, 0}, {0, 20}};
    triangulator.fill(mesh, bowTie, white);
    EXPECT_FALSE(mesh.empty());
    EXPECT_EQ(mesh.indexCount() % 3, 0);
}

}  // namespace
}  // namespace fo
