// The texel grid on its own: which texels a stroke covers, who owns them after overpaint,
// the shares, and what is marked for upload.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/paint/decal_shape.hpp"
#include "engine/paint/paint_canvas.hpp"

namespace fo {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A capsule described the other way round: the two end discs and the band between them.
bool insideCapsule(Vec2 p, Vec2 a, Vec2 b, float r) {
    if (Vec2::distance(p, a) <= r || Vec2::distance(p, b) <= r) return true;
    const Vec2 d = b - a;
    const float len = d.length();
    // Equal ends give no direction to divide by, and the disc test above has already settled that
    // case.
    if (len == 0) return false;
    const Vec2 along = d / len;
    const float t = Vec2::dot(p - a, along);
    // t is the distance along the segment, and the cross product with a unit vector is the
    // distance to its line, so this is the band between the ends without the round caps.
    return t >= 0 && t <= len && std::fabs(Vec2::cross(along, p - a)) <= r;
}

// Texels whose centres pass `test`.
int texelsWhere(const PaintCanvas& c, const std::function<bool(Vec2)>& test) {
    int n = 0;
    // Visits every texel rather than a range around the shape, so the expected count relies on the
    // canvas for its size and texel centres alone, not for its painting or counting.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) n += test(c.texelCentre(x, y));
    return n;
}

// The defaults give 200 x 200 texels, each 0.02 units wide; the figures in the tests below build
// on that.
PaintCanvas canvas(Vec2 size = {4, 4}, float density = 50) {
    PaintCanvas c;
    c.resize(size, density);
    return c;
}

TEST(PaintCanvas, TheGridCoversItsSizeInWholeTexels) {
    struct Case {
        Vec2 size;
        float density;
        int w, h;
    };
    // 5.625 * 50 is 281.25, which becomes 281 slightly wider texels. 0.001 * 50 is 0.05, yet a
    // positive side keeps at least one texel, and 1e9 is capped at kMaxSide. One bad side or
    // density empties both dimensions.
    for (const Case& k : {Case{{5.625f, 10}, 50, 281, 500}, Case{{1, 1}, 50, 50, 50}, Case{{0.001f, 2}, 50, 1, 100},
                          Case{{0, 10}, 50, 0, 0}, Case{{-1, 10}, 50, 0, 0}, Case{{kNaN, 1}, 50, 0, 0},
                          Case{{1, kInf}, 50, 0, 0}, Case{{1, 1}, 0, 0, 0}, Case{{1e9f, 1}, 50, PaintCanvas::kMaxSide, 50}}) {
        SCOPED_TRACE(::testing::Message() << k.size.x << " x " << k.size.y << " at " << k.density);
        const PaintCanvas c = canvas(k.size, k.density);
        EXPECT_EQ(c.width(), k.w);
        EXPECT_EQ(c.height(), k.h);
        EXPECT_EQ(c.count(PaintChannel::None), k.w * k.h);
        EXPECT_EQ(c.share(PaintChannel::Red), 0.0);
        // An empty grid has no corner texels, and the divisions below would be by zero.
        if (c.texelCount() == 0) continue;
        // The corner texels sit half a texel inside the corners, and a point finds its texel.
        const float tw = k.size.x / float(k.w), th = k.size.y / float(k.h);
        // The tolerance grows with the size because float spacing does: near 5e8 neighbouring
        // floats are 32 apart, so a fixed 1e-4 could not work for the widest case.
        EXPECT_NEAR(c.texelCentre(0, 0).x, -k.size.x / 2 + tw / 2, 1e-4f * k.size.x);
        EXPECT_NEAR(c.texelCentre(0, 0).y, k.size.y / 2 - th / 2, 1e-4f * k.size.y);
        int x = -1, y = -1;
        ASSERT_TRUE(c.texelAt(c.texelCentre(k.w - 1, k.h - 1), x, y));
        EXPECT_EQ(x, k.w - 1);
        EXPECT_EQ(y, k.h - 1);
        // The right edge is at half the width, so a point at the full width is outside.
        EXPECT_FALSE(c.texelAt({k.size.x, 0}, x, y));
    }
}

TEST(PaintCanvas, AStrokeTakesExactlyTheTexelsWhoseCentresItCovers) {
    PaintCanvas c = canvas();
    const Vec2 a{-1.13f, 0.42f}, b{0.87f, -0.61f};
    const float r = 0.37f;
    const int expected = texelsWhere(c, [&](Vec2 p) { return insideCapsule(p, a, b, r); });
    // The stroke covers about 2.09 square units, some 5,200 texels of 0.0004 each. The guard keeps
    // the comparison from passing on a nearly empty set.
    ASSERT_GT(expected, 500);
    EXPECT_EQ(c.paintCapsule(a, b, r, PaintChannel::Red, Colors::red), expected);
    EXPECT_EQ(c.count(PaintChannel::Red), expected);
    EXPECT_EQ(c.count(PaintChannel::None), c.texelCount() - expected);
    EXPECT_DOUBLE_EQ(c.share(PaintChannel::Red), double(expected) / double(c.texelCount()));
    // Equal counts could still hide a shifted stroke, so ownership is also compared texel by
    // texel.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            ASSERT_EQ(c.owner(x, y) == PaintChannel::Red, insideCapsule(c.texelCentre(x, y), a, b, r)) << x << "," << y;
}

TEST(PaintCanvas, OverpaintMovesExactlyTheOverlappedTexels) {
    PaintCanvas c = canvas();
    const Vec2 a0{-1.5f, -0.2f}, a1{0.4f, 0.3f}, b0{0.1f, -1.2f}, b1{0.2f, 1.4f};
    const float ra = 0.45f, rb = 0.3f;
    auto inA = [&](Vec2 p) { return insideCapsule(p, a0, a1, ra); };
    auto inB = [&](Vec2 p) { return insideCapsule(p, b0, b1, rb); };
    const int a = texelsWhere(c, inA), b = texelsWhere(c, inB);
    const int both = texelsWhere(c, [&](Vec2 p) { return inA(p) && inB(p); });
    // The strokes must really cross, or the sums below would hold without any overpaint.
    ASSERT_GT(both, 50);

    c.paintCapsule(a0, a1, ra, PaintChannel::Red, Colors::red);
    // B's texels were unowned or red, never blue, so the return value counts all of them, overlap
    // included.
    EXPECT_EQ(c.paintCapsule(b0, b1, rb, PaintChannel::Blue, Colors::blue), b) << "every texel of B changes hands";
    EXPECT_EQ(c.count(PaintChannel::Red), a - both);
    EXPECT_EQ(c.count(PaintChannel::Blue), b);
    // a + b counts the overlap twice, so it is taken off once to get the texels that either stroke
    // covered.
    EXPECT_EQ(c.count(PaintChannel::None), c.texelCount() - (a + b - both));
    // The same stroke again moves nothing.
    EXPECT_EQ(c.paintCapsule(b0, b1, rb, PaintChannel::Blue, Colors::blue), 0);
    EXPECT_EQ(c.count(PaintChannel::Blue), b);
    // Wiping B leaves what red kept outside it, and nothing comes back.
    EXPECT_EQ(c.paintCapsule(b0, b1, rb, PaintChannel::None, Colors::white), b);
    // The overlap went from red to blue to unowned. A texel keeps only its last owner, so wiping
    // cannot bring the red back.
    EXPECT_EQ(c.count(PaintChannel::Red), a - both);
    EXPECT_EQ(c.count(PaintChannel::Blue), 0);
    c.clear();
    EXPECT_EQ(c.count(PaintChannel::None), c.texelCount());
    EXPECT_EQ(c.share(PaintChannel::Red), 0.0);
}

TEST(PaintCanvas, StrokesThatCoverNoTexelPaintNothing) {
    struct Case {
        const char* what;
        Vec2 a, b;
        float r;
    };
    // In the last case the origin is a corner shared by four texels, as each side has an even 200.
    // The nearest centres are at 0.01 in x and y, about 0.014 away, so a radius of 0.001 reaches
    // none.
    for (const Case& k : {Case{"NaN start", {kNaN, 0}, {0, 0}, 0.5f}, Case{"infinite end", {0, 0}, {kInf, 0}, 0.5f},
                          Case{"zero radius", {0, 0}, {1, 0}, 0}, Case{"negative radius", {0, 0}, {1, 0}, -1},
                          Case{"NaN radius", {0, 0}, {1, 0}, kNaN}, Case{"far outside", {100, 100}, {101, 100}, 1},
                          Case{"between texel centres", {0.0f, 0.0f}, {0.0f, 0.0f}, 0.001f}}) {
        SCOPED_TRACE(k.what);
        PaintCanvas c = canvas();
        // Empties whatever the new canvas had marked, so the dirty check below speaks for the
        // stroke alone.
        c.takeDirty();
        EXPECT_EQ(c.paintCapsule(k.a, k.b, k.r, PaintChannel::Red, Colors::red), 0);
        EXPECT_EQ(c.count(PaintChannel::Red), 0);
        EXPECT_TRUE(c.dirty().empty());
    }
    // A stroke larger than the surface covers it all; an empty surface takes nothing.
    PaintCanvas c = canvas();
    // 1e30 is finite, but its square overflows a float, so this also covers a radius whose square
    // is infinite.
    EXPECT_EQ(c.paintCapsule({0, 0}, {0, 0}, 1e30f, PaintChannel::Blue, Colors::blue), c.texelCount());
    PaintCanvas none = canvas({0, 0});
    EXPECT_EQ(none.paintCapsule({0, 0}, {0, 0}, 10, PaintChannel::Blue, Colors::blue), 0);
}

TEST(PaintCanvas, ColoursAreKeptApartFromOwnersAndMarkedForUpload) {
    PaintCanvas c = canvas();
    c.setBaseColor(Color::rgb(240, 230, 210));
    EXPECT_EQ(c.takeDirty(), (TexelBlock{0, 0, c.width(), c.height()})) << "a new base shows everywhere";
    // Taking the block also resets it, so a second call with no paint between finds nothing.
    EXPECT_TRUE(c.takeDirty().empty());

    const Vec2 at{1.1f, -0.7f};
    c.paintCapsule(at, at, 0.2f, PaintChannel::Red, Color::rgb(200, 0, 0));
    const TexelBlock d = c.takeDirty();
    int x = 0, y = 0;
    ASSERT_TRUE(c.texelAt(at, x, y));
    EXPECT_TRUE(x >= d.x && x < d.x + d.w && y >= d.y && y < d.y + d.h);
    // The block holds every painted texel and not much else.
    for (int j = 0; j < c.height(); ++j)
        for (int i = 0; i < c.width(); ++i)
            if (c.owner(i, j) == PaintChannel::Red) {
                ASSERT_TRUE(i >= d.x && i < d.x + d.w && j >= d.y && j < d.y + d.h);
            }
    // A radius of 0.2 spans 20 texels at 50 a unit; 24 leaves a small margin for rounding the
    // block outwards.
    EXPECT_LE(d.w, 24);
    EXPECT_LE(d.h, 24);

    // Another shade of the same channel: the colour changes, the owner and counts do not.
    const int red = c.count(PaintChannel::Red);
    // The return value counts changes of owner, not of colour, so a recoloured stroke gives 0
    // although every texel in it looks different.
    EXPECT_EQ(c.paintCapsule(at, at, 0.2f, PaintChannel::Red, Color::rgb(255, 120, 0)), 0);
    EXPECT_EQ(c.count(PaintChannel::Red), red);
    EXPECT_EQ(c.shownAt(x, y), (std::array<std::uint8_t, 4>{255, 120, 0, 255}));
    // A new base repaints only what nobody owns.
    c.setBaseColor(Colors::black);
    // The painted texel keeps its colour under the new base, while the unowned corner below
    // follows it.
    EXPECT_EQ(c.shownAt(x, y), (std::array<std::uint8_t, 4>{255, 120, 0, 255}));
    EXPECT_EQ(c.shownAt(0, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 255}));
    std::array<std::uint8_t, 8> row{};
    // The row starts one texel to the left, so texel x is the second one and its red and green are
    // bytes 4 and 5.
    c.rowRgba(y, x - 1, 2, row.data());
    EXPECT_EQ(row[4], 255);
    EXPECT_EQ(row[5], 120);
}

TEST(PaintCanvas, PaintsBeyondThePaletteShowAsTheNearestAndCountAsEver) {
    PaintCanvas c = canvas();
    // Fifteen paints fill the palette; the sixteenth shows as the nearest of them.
    for (int i = 0; i < PaintCanvas::kPaletteSize - 1; ++i)
        c.paintCapsule({-1.9f + 0.25f * float(i), 1.5f}, {-1.9f + 0.25f * float(i), 1.5f}, 0.05f, PaintChannel::Red,
                       Color::rgb(16 * i, 0, 0));
    // The loop used reds 0, 16, 32 up to 224, one per paint entry, so the palette has no room for
    // the next colour.
    const int red = c.count(PaintChannel::Red);
    c.paintCapsule({0, -1}, {0, -1}, 0.2f, PaintChannel::Blue, Color::rgb(33, 2, 0));
    int x = 0, y = 0;
    ASSERT_TRUE(c.texelAt({0, -1}, x, y));
    // Of the fifteen reds, 32 is the nearest to (33, 2, 0): it is off by 1 in red and 2 in green.
    EXPECT_EQ(c.shownAt(x, y), (std::array<std::uint8_t, 4>{32, 0, 0, 255}));
    EXPECT_EQ(c.owner(x, y), PaintChannel::Blue) << "the owner is the channel's, whatever it shows";
    EXPECT_EQ(c.count(PaintChannel::Red), red);
    EXPECT_GT(c.count(PaintChannel::Blue), 0);
    // Channel 7 does not exist. The disc reaches into the blue one around (0, -1), so treating it
    // as None would wipe texels there and return more than 0.
    EXPECT_EQ(c.paintCapsule({0, 0}, {0, 0}, 1, static_cast<PaintChannel>(7), Colors::white), 0);
    // Cleared, the palette is free again.
    c.clear();
    c.paintCapsule({0, -1}, {0, -1}, 0.2f, PaintChannel::Blue, Color::rgb(33, 2, 0));
    // The same paint that had to settle for (32, 0, 0) now gets an entry of its own and shows
    // exactly.
    EXPECT_EQ(c.shownAt(x, y), (std::array<std::uint8_t, 4>{33, 2, 0, 255}));
}

TEST(DecalShapes, ASplatIsTheSameForItsSeedAndReachesAboutOne) {
    const DecalShape a = DecalShape::splat(9, 7), b = DecalShape::splat(9, 7), other = DecalShape::splat(9, 8);
    // Equal sizes come first, since the loop indexes both outlines by the length of one.
    ASSERT_EQ(a.outline.size(), b.outline.size());
    for (size_t i = 0; i < a.outline.size(); ++i) EXPECT_EQ(a.outline[i], b.outline[i]);
    // Differing in one outline point is enough to show that the second argument, the seed,
    // matters.
    EXPECT_NE(a.outline[3], other.outline[3]);
    EXPECT_GT(a.reach(), 0.9f);
    EXPECT_LT(a.reach(), 1.3f);
    EXPECT_TRUE(a.contains({0, 0}));
    EXPECT_TRUE(a.contains({0.7f, 0}));
    EXPECT_FALSE(a.contains({1.4f, 0}));

    // Stamped, a disc covers what a stroke of its radius does; a turned splat moves with its angle.
    PaintCanvas c = canvas(), d = canvas();
    // A unit disc scaled by 0.5 has radius 0.5, so it must take as many texels as a capsule of
    // that radius with both ends at the same point.
    EXPECT_EQ(c.paintShape(DecalShape::disc(1), {0.3f, 0.2f}, 0.5f, 0, PaintChannel::Red, Colors::red),
              d.paintCapsule({0.3f, 0.2f}, {0.3f, 0.2f}, 0.5f, PaintChannel::Red, Colors::red));
    PaintCanvas turned = canvas();
    turned.paintShape(a, {0, 0}, 1, 90, PaintChannel::Blue, Colors::blue);
    // A texel is in the turned shape when its centre, turned back by 90 degrees, is in the
    // original outline; scale 1 at the origin leaves nothing else to undo.
    EXPECT_EQ(turned.count(PaintChannel::Blue), texelsWhere(turned, [&](Vec2 p) { return a.contains(p.rotated(-90)); }));
    // A scale that is not a number paints nothing, even on a canvas that already holds paint.
    EXPECT_EQ(c.paintShape(a, {0, 0}, kNaN, 0, PaintChannel::Red, Colors::red), 0);
}

}  // namespace
}  // namespace fo
