/*
 * Checks the geometry behind partly filled shapes: fillRegions turns a fill method and amount into
 * convex regions, and appendFilled cuts an outline by them and adds the triangles to a list. The
 * tests measure that list by total area and by sample points that must be inside or outside, so
 * they do not depend on how the shape is split up.
 */
#include <gtest/gtest.h>

#include "engine/ui/shape_fill.hpp"

namespace fo {
namespace {

// Adds up absolute triangle areas, so winding does not matter, but overlapping triangles count
// twice and would show as too large a total.
float area(const std::vector<Vec2>& tris) {
    float a = 0;
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        a += std::fabs(Vec2::cross(tris[i + 1] - tris[i], tris[i + 2] - tris[i])) * 0.5f;
    return a;
}

// A point is inside a triangle when it is on the same side of all three edges. Either winding is
// accepted, and points on an edge count as covered.
bool covers(const std::vector<Vec2>& tris, Vec2 p) {
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const float d1 = Vec2::cross(tris[i + 1] - tris[i], p - tris[i]);
        const float d2 = Vec2::cross(tris[i + 2] - tris[i + 1], p - tris[i + 1]);
        const float d3 = Vec2::cross(tris[i] - tris[i + 2], p - tris[i + 2]);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

TEST(ShapeFill, FilledAreaAndSideFollowMethodOriginAndAmount) {
    const Rect box{-100, -50, 200, 100};  // centred on the origin
    const Vec2 quad[4] = {{-100, -50}, {100, -50}, {100, 50}, {-100, 50}};
    struct Case {
        const char* name;
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        Vec2 inside, outside;
    };
    const Case cases[] = {
        {"left third", FillMethod::Horizontal, FillOrigin::Left, true, 1.0f / 3, {-90, 0}, {-20, 0}},
        {"from the right", FillMethod::Horizontal, FillOrigin::Right, true, 0.25f, {90, 0}, {40, 0}},
        {"bottom half", FillMethod::Vertical, FillOrigin::Bottom, true, 0.5f, {0, -10}, {0, 10}},
        {"from the top", FillMethod::Vertical, FillOrigin::Top, true, 0.1f, {0, 48}, {0, 35}},
        // Twelve o'clock clockwise: a quarter is the top-right quadrant.
        {"radial quarter clockwise", FillMethod::Radial360, FillOrigin::Top, true, 0.25f, {50, 25}, {-50, 25}},
        {"radial quarter anticlockwise", FillMethod::Radial360, FillOrigin::Top, false, 0.25f, {-50, 25}, {50, 25}},
        // Past half a turn the wedge is split; both halves must be there.
        {"radial three quarters", FillMethod::Radial360, FillOrigin::Top, true, 0.75f, {-50, -25}, {-50, 25}},
        {"radial from the right", FillMethod::Radial360, FillOrigin::Right, true, 0.5f, {0, -40}, {0, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Vec2> tris;
        appendFilled(quad, fillRegions(box, c.method, c.origin, c.clockwise, c.amount), tris);
        // The whole box is 20000. For radial fills the amount is a share of the turn, which equals
        // the share of the area only at multiples of a quarter: 0.25 gives 5000, but a tenth of a
        // turn from the top would give about 908, not 2000.
        EXPECT_NEAR(area(tris), c.amount * 20000, 1.0f);
        EXPECT_TRUE(covers(tris, c.inside));
        EXPECT_FALSE(covers(tris, c.outside));
    }
    // Two kinds of empty: no regions at all means nothing is drawn, while a single region without
    // cuts means the whole shape is.
    EXPECT_TRUE(fillRegions(box, FillMethod::Radial360, FillOrigin::Top, true, 0).empty());
    const auto whole = fillRegions(box, FillMethod::Radial360, FillOrigin::Top, true, 1);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_TRUE(whole[0].empty()) << "full: no cut at all";
}

TEST(ShapeFill, OutlinesAreConvexAndBoundTheRightArea) {
    const auto e = ellipseOutline({0, 0}, {100, 50}, 256);
    std::vector<Vec2> tris;
    appendFilled(e, std::vector<ConvexRegion>{ConvexRegion{}}, tris);
    // The outline is a polygon of 256 points, so the area may be off by one percent.
    EXPECT_NEAR(area(tris), kPi * 100 * 50, 0.01f * kPi * 5000);

    const Rect r{0, 0, 200, 100};
    // appendFilled adds to the list, so old triangles would be counted again.
    tris.clear();
    appendFilled(roundedRectOutline(r, 20, 64), std::vector<ConvexRegion>{ConvexRegion{}}, tris);
    // Each corner loses a 20 x 20 square less a quarter circle, about 343 for all four.
    EXPECT_NEAR(area(tris), 200 * 100 - (4 - kPi) * 400, 2.0f);
    // A radius larger than the rect allows is limited to half its short side.
    tris.clear();
    appendFilled(roundedRectOutline(r, 500, 64), std::vector<ConvexRegion>{ConvexRegion{}}, tris);
    // With the radius held to 50 the short sides become half circles: a 100 x 100 middle plus one
    // full circle, about 17854.
    EXPECT_NEAR(area(tris), 100 * 100 + kPi * 50 * 50, 5.0f);
}

}  // namespace
}  // namespace fo
