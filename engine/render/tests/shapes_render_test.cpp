// Shapes checked through real offscreen rendering: what is covered, what is not.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/render/internal/painter_parts.hpp"
#include "engine/render/tests/headless_fixture.hpp"

namespace fo {
namespace {

using testing::HeadlessTest;
using testing::near;

// Pixel centres closer than this to a shape's true edge may go either way.
constexpr float kEdge = 1.0f;

constexpr Color kPureRed{1, 0, 0, 1}, kPureGreen{0, 1, 0, 1}, kPureBlue{0, 0, 1, 1};

// Pixel (x, y) covers x to x + 1, so distances to a shape are measured from its middle: pixel 0 is
// sampled at 0.5.
Vec2 centreOf(int x, int y) { return {float(x) + 0.5f, float(y) + 0.5f}; }

class ShapesTest : public HeadlessTest {
  public:
    void clearFrame() { clear(); }
    void drawThrough(const Affine2& m, const std::function<void(Painter&)>& draw) {
        painter().pushTransform(m);
        draw(painter());
        painter().popTransform();
    }
    // Pixels well inside a shape (its signed distance in local units, negative inside, seen
    // through `toPixels`) that are not its white: pinholes or hairlines between triangles.
    int backgroundInside(const Affine2& toPixels, float pixelsPerUnit,
                         const std::function<float(Vec2)>& signedDistance) const {
        const Affine2 back = toPixels.inverse();
        int holes = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (signedDistance(back.apply(centreOf(x, y))) * pixelsPerUnit < -kEdge && !near(at(x, y), Colors::white))
                    ++holes;
        return holes;
    }
};

TEST_F(ShapesTest, FilledCircleCoversItsDiscAndNothingElse) {
    for (float r : {3.0f, 20.0f, 70.0f}) {
        SCOPED_TRACE(::testing::Message() << "radius " << r);
        clear();
        const Vec2 c{90.3f, 160.6f};
        painter().fillCircle(c, r, Colors::white);
        // Radius 70 is sampled at every third pixel each way, a ninth of the reads; radii 3 and 20
        // are checked at each pixel. For radius 20, pixels between 19 and 21 from the centre are
        // left unjudged.
        for (int y = 0; y < kH; y += (r > 20 ? 3 : 1)) {
            for (int x = 0; x < kW; x += (r > 20 ? 3 : 1)) {
                const float d = Vec2::distance(centreOf(x, y), c);
                if (d < r - kEdge) {
                    ASSERT_TRUE(lit(x, y)) << x << "," << y << " inside";
                }
                if (d > r + kEdge) {
                    ASSERT_FALSE(lit(x, y)) << x << "," << y << " outside";
                }
            }
        }
    }
}

TEST_F(ShapesTest, RingHasAHole) {
    const Vec2 c{90, 160};
    painter().ring(c, 30, 40, Colors::white);
    EXPECT_FALSE(lit(c));
    for (int i = 0; i < 16; ++i) {
        // Sixteen steps of 22.5 degrees go once round. Radius 35 is the middle of the band, while
        // 27 and 43 are 3 pixels clear of its edges.
        const Vec2 dir = Vec2{1, 0}.rotated(i * 22.5f);
        EXPECT_TRUE(lit(c + dir * 35)) << "band at " << i * 22.5f;
        EXPECT_FALSE(lit(c + dir * 27)) << "hole at " << i * 22.5f;
        EXPECT_FALSE(lit(c + dir * 43)) << "outside at " << i * 22.5f;
    }
}

TEST_F(ShapesTest, ArcCoversOnlyItsSweep) {
    struct Case {
        float rInner, start, sweep;
        std::vector<float> inside, outside;  // angles in degrees
    };
    const Case cases[] = {
        {0, 0, 90, {10, 45, 80}, {100, 180, 270, 350}},
        {20, 0, 90, {10, 45, 80}, {100, 180, 270}},
        // Negative sweeps run the other way round, as timers counting down do.
        {20, 0, -90, {-10, -45, -80}, {10, 90, 180}},
        {20, -90, 360, {0, 90, 180, 270}, {}},
    };
    const Vec2 c{90, 160};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "start " << k.start << " sweep " << k.sweep << " inner " << k.rInner);
        clear();
        painter().arc(c, k.rInner, 40, k.start, k.sweep, Colors::white);
        // Radius 32 lies between the largest inner radius, 20, and the outer 40, so one probe
        // distance serves both pie slices and bands.
        for (float a : k.inside) EXPECT_TRUE(lit(c + Vec2{1, 0}.rotated(a) * 32)) << a;
        for (float a : k.outside) EXPECT_FALSE(lit(c + Vec2{1, 0}.rotated(a) * 32)) << a;
        // A pie slice has no hole to check. For a band, radius 12 is well inside the inner edge at
        // 20, along a direction known to be in the sweep.
        if (k.rInner > 0) {
            EXPECT_FALSE(lit(c + Vec2{1, 0}.rotated(k.inside[0]) * 12));
        }
    }
}

TEST_F(ShapesTest, RoundedRectsCutTheirCornersAndOutlinesAreHollow) {
    const Rect r{40, 100, 100, 60};
    painter().fillRoundedRect(r, 20, Colors::white);
    EXPECT_TRUE(lit(r.center()));
    EXPECT_TRUE(lit(Vec2{r.x + 1, r.center().y}));
    EXPECT_TRUE(lit(Vec2{r.center().x, r.y + 1}));
    // The corner arc is centred on (60, 120) with radius 20. This probe is 18 pixels off on each
    // axis, about 25.5 away and so outside; the next is 14 off on each axis, about 19.8 away and
    // so just inside.
    EXPECT_FALSE(lit(Vec2{r.x + 2, r.y + 2}));  // the corner is rounded away
    EXPECT_TRUE(lit(Vec2{r.x + 20 - 14, r.y + 20 - 14}));  // but just inside the arc is filled
    EXPECT_FALSE(lit(Vec2{r.x - 2, r.center().y}));

    clear();
    // A width of 6 puts 3 pixels on each side of the left edge at x 40, covering 37 to 43: 38 and
    // 42 are lit, 45 is dark.
    painter().strokeRoundedRect(r, 20, 6, Colors::white);
    EXPECT_FALSE(lit(r.center()));
    EXPECT_TRUE(lit(Vec2{r.x, r.center().y}));       // the outline straddles the edge
    EXPECT_TRUE(lit(Vec2{r.x - 2, r.center().y}));
    EXPECT_TRUE(lit(Vec2{r.x + 2, r.center().y}));
    EXPECT_FALSE(lit(Vec2{r.x + 5, r.center().y}));
    // Along the diagonal the outline's band runs from 17 to 23 pixels off this centre. The rect's
    // sharp corner is about 28 away, so it stays dark.
    const Vec2 cornerCentre{r.x + 20, r.y + 20};
    EXPECT_TRUE(lit(cornerCentre + Vec2{-1, -1}.normalized() * 20));
    EXPECT_FALSE(lit(Vec2{r.x, r.y}));
}

// Signed distance from p to the rounded rect's edge, negative inside.
float roundedRectDistance(Vec2 p, Rect r, float radius) {
    const Vec2 c = r.center();
    const float qx = std::fabs(p.x - c.x) - (r.w * 0.5f - radius), qy = std::fabs(p.y - c.y) - (r.h * 0.5f - radius);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// The view's transforms the game draws through: a y-up world camera, turned pieces, the
// blue side's half turn, at sub-pixel placements and scales that put vertices anywhere
// within their pixels.
struct Placement {
    float degrees, pixelsPerUnit;
};
// The shapes below stay inside the 180-pixel width up to this scale.
constexpr float kWholeOnScreen = 55;
constexpr Placement kPlacements[] = {{0, 96}, {180, 96}, {90, 31.7f}, {-32, 26.9f}, {6, 23.9f}, {30, 12.3f}};

// Draws the shape (local units, white) through every placement at a few sub-pixel shifts
// and checks each time that no background shows inside it.
void expectNoBackgroundInside(ShapesTest& t, const std::function<void(Painter&)>& draw,
                              const std::function<float(Vec2)>& signedDistance) {
    for (const Placement& k : kPlacements) {
        for (int shift = 0; shift < 6; ++shift) {
            SCOPED_TRACE(::testing::Message() << k.degrees << " degrees, " << k.pixelsPerUnit << " px/unit, shift "
                                              << shift);
            t.clearFrame();
            const float s = std::min(k.pixelsPerUnit, kWholeOnScreen);
            const Affine2 m = Affine2::trs({90.07f + 0.19f * shift, 160.41f + 0.23f * shift}, k.degrees, {s, -s});
            t.drawThrough(m, draw);
            EXPECT_EQ(t.backgroundInside(m, s, signedDistance), 0);
        }
    }
}

TEST_F(ShapesTest, RoundedRectsShowNoBackgroundInside) {
    const Rect r{-1.3f, -0.8f, 2.6f, 1.6f};
    for (float radius : {0.06f, 0.3f, 0.8f}) {
        SCOPED_TRACE(::testing::Message() << "radius " << radius);
        expectNoBackgroundInside(
            *this, [&](Painter& p) { p.fillRoundedRect(r, radius, Colors::white); },
            [&](Vec2 p) { return roundedRectDistance(p, r, radius); });
    }
}

TEST_F(ShapesTest, RoundCappedLinesShowNoBackgroundInside) {
    // A short bar of a cross on a badge, a grid line, a wide halo: round caps meet the
    // body along its end edges, where a pinhole opened on the software renderer.
    const Vec2 a{-0.8f, -0.5f}, b{0.9f, 0.6f};
    for (float width : {0.09f, 0.2f, 0.34f}) {
        SCOPED_TRACE(::testing::Message() << "width " << width);
        expectNoBackgroundInside(
            *this, [&](Painter& p) { p.line(a, b, width, Colors::white, LineCap::Round); },
            [&](Vec2 p) {
                const Vec2 ab = b - a;
                const float t = std::clamp(Vec2::dot(p - a, ab) / ab.sqrLength(), 0.0f, 1.0f);
                return Vec2::distance(p, a + ab * t) - width / 2;
            });
    }
}

TEST_F(ShapesTest, ConcavePolygonLeavesItsNotchEmpty) {
    // An L shape with its inward corner at (70, 120). Both point orders must give the same fill,
    // so the result cannot depend on the winding; (75, 125) probes the notch close to that corner.
    std::vector<Vec2> ell{{30, 80}, {150, 80}, {150, 120}, {70, 120}, {70, 240}, {30, 240}};
    for (bool reversed : {false, true}) {
        clear();
        if (reversed) std::reverse(ell.begin(), ell.end());
        painter().fillPolygon(ell, Colors::white);
        EXPECT_TRUE(lit(Vec2{140, 90}));  // the arm
        EXPECT_TRUE(lit(Vec2{40, 230}));  // the leg
        EXPECT_TRUE(lit(Vec2{50, 100}));  // the elbow
        EXPECT_FALSE(lit(Vec2{110, 180})) << "notch filled, reversed=" << reversed;
        EXPECT_FALSE(lit(Vec2{75, 125}));
    }
}

// Distance from p to the nearest point of the open polyline.
float distanceToPolyline(Vec2 p, const std::vector<Vec2>& line) {
    float best = 1e30f;
    // Writing i + 1 < size keeps an empty line from wrapping the unsigned count. With fewer than
    // two points the large starting value is returned.
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec2 a = line[i], ab = line[i + 1] - a;
        // Projects p onto the segment and clamps to its ends, so a point past an end is measured
        // to the end point; this is what gives the expected shape its round caps. Neighbouring
        // points must differ, because the squared length is the divisor.
        const float t = std::clamp(Vec2::dot(p - a, ab) / ab.sqrLength(), 0.0f, 1.0f);
        best = std::min(best, Vec2::distance(p, a + ab * t));
    }
    return best;
}

TEST_F(ShapesTest, RoundJoinedStrokeCoversExactlyItsWidthAroundThePathWithoutOverlap) {
    // Shallow, right-angle and hairpin turns; a round-capped stroke covers exactly the pixels
    // within half its width of the path. Drawn translucent, any overlap would show brighter.
    const std::vector<Vec2> path{{20, 40}, {150, 50}, {150, 140}, {30, 120}, {140, 180}, {40, 300}};
    const float width = 16;
    const Color paint = Colors::white.withAlpha(0.5f);
    painter().strokePolyline(path, width, false, paint, LineCap::Round);
    // The reference colour is read from inside the first segment, so it carries the renderer's own
    // rounding. White at half alpha gives about 0.5 over black, and a second coat would give about
    // 0.75.
    const Color expected = at(path[0] + Vec2{3, 0});
    ASSERT_GT(expected.r, 0.3f);
    int overlaps = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const float d = distanceToPolyline(centreOf(x, y), path);
            if (d < width / 2 - kEdge) {
                ASSERT_TRUE(lit(x, y)) << "gap at " << x << "," << y;
                // A wrong shade is counted and not failed at once, since a few overlapping pixels
                // are tolerated at the end; gaps and spills stop the test immediately.
                if (!near(at(x, y), expected)) ++overlaps;
            }
            if (d > width / 2 + kEdge) {
                ASSERT_FALSE(lit(x, y)) << "spill at " << x << "," << y;
            }
        }
    }
    // Only the hairpin, too sharp for a shared inner corner, may overlap on its inside.
    EXPECT_LT(overlaps, 60);
}

TEST_F(ShapesTest, ButtCapsStopAtTheEndsAndRoundCapsReachPastThem) {
    const Vec2 a{40, 100}, b{140, 100};
    painter().line(a, b, 20, Colors::white, LineCap::Butt);
    EXPECT_TRUE(lit(Vec2{42, 100}));
    EXPECT_FALSE(lit(Vec2{36, 100}));
    EXPECT_FALSE(lit(Vec2{144, 100}));
    painter().line({40, 200}, {140, 200}, 20, Colors::white, LineCap::Round);
    EXPECT_TRUE(lit(Vec2{33, 200}));
    EXPECT_TRUE(lit(Vec2{147, 200}));
    // The round cap reaches 10 pixels from (40, 200). This pixel's centre is 8.5 off on each axis,
    // about 12 away, so a square cap would cover it but a round one does not.
    EXPECT_FALSE(lit(Vec2{31, 191}));  // rounded, not square
    // A zero-length round line is a dot; a zero-length butt line is nothing.
    painter().line({90, 280}, {90, 280}, 10, Colors::white, LineCap::Round);
    painter().line({30, 280}, {30, 280}, 10, Colors::white, LineCap::Butt);
    EXPECT_TRUE(lit(Vec2{90, 280}));
    EXPECT_FALSE(lit(Vec2{30, 280}));
}

TEST_F(ShapesTest, ClosedOutlineJoinsItsLastCornerToItsFirst) {
    const std::vector<Vec2> square{{40, 100}, {140, 100}, {140, 200}, {40, 200}};
    painter().strokePolyline(square, 10, true, Colors::white);
    for (Vec2 corner : square) {
        EXPECT_TRUE(lit(corner)) << corner.x << "," << corner.y;
        // For the corner (40, 100) this probe is at about (37.9, 97.9), beyond the ends of both
        // edges' strips. Just the join can light it, so a missing closing join shows up at the
        // first corner.
        EXPECT_TRUE(lit(corner + (corner - Vec2{90, 150}).normalized() * 3)) << "outer side of the corner";
    }
    EXPECT_FALSE(lit(Vec2{90, 150}));
}

TEST_F(ShapesTest, TranslucentShapesBlendEvenlyWithNoSeams) {
    const Color paint = Color{0.2f, 0.8f, 1.0f, 0.5f};
    painter().fillCircle({90, 100}, 50, paint);
    painter().ring({90, 240}, 30, 60, paint);
    // Half-alpha paint over black halves each channel to (0.1, 0.4, 0.5) and leaves alpha at 1.
    // Triangles that overlapped would blend twice and reach about (0.15, 0.6, 0.75).
    const Color expected = at(90, 100);
    EXPECT_TRUE(near(expected, Color{0.1f, 0.4f, 0.5f, 1.0f}, 4.0f / 255)) << expected.r << " " << expected.g;
    for (int y = 55; y < 145; ++y) {
        for (int x = 45; x < 135; ++x) {
            if (Vec2::distance(centreOf(x, y), {90, 100}) < 49) {
                ASSERT_TRUE(near(at(x, y), expected)) << x << "," << y;
            }
        }
    }
    // The disc and the ring do not touch and share one paint, so the same expected colour holds.
    // Steps of 5.625 degrees make one full turn at mid-band.
    for (int i = 0; i < 64; ++i) {  // every spoke of the ring's strip
        ASSERT_TRUE(near(at(Vec2{90, 240} + Vec2{1, 0}.rotated(i * 5.625f) * 45), expected)) << i;
    }
    // A long diagonal line is drawn in slices on the software renderer; the cuts between
    // them must not show.
    clear();
    // This line crosses where the disc and ring stood, so it needs the cleared frame or it would
    // blend over them.
    const Vec2 from{10, 300}, to{170, 20};
    painter().line(from, to, 10, paint, LineCap::Butt);
    // The first and last 2 percent, about 6 pixels of the 322-pixel line, are skipped to stay
    // clear of the cut ends.
    for (int i = 2; i <= 98; ++i) {
        ASSERT_TRUE(near(at(Vec2::lerp(from, to, float(i) / 100.0f)), expected)) << "at " << i << "%";
    }
}

TEST_F(ShapesTest, TrianglesTakeAColourPerVertex) {
    const Vec2 tri[] = {{20, 40}, {160, 40}, {90, 200}};
    const Color colors[] = {kPureRed, kPureGreen, kPureBlue};
    painter().fillTriangles(tri, colors);
    // The vertex weights at (90, 90) are about 0.34 red, 0.34 green and 0.31 blue, so each channel
    // passes 0.1 there. Near the red corner red is about 0.91, and near the bottom blue is about
    // 0.91.
    const Color nearRed = at(Vec2{30, 45}), nearBlue = at(Vec2{90, 185}), middle = at(Vec2{90, 90});
    EXPECT_GT(nearRed.r, 0.8f);
    EXPECT_LT(nearRed.b, 0.2f);
    EXPECT_GT(nearBlue.b, 0.7f);
    EXPECT_GT(middle.r, 0.1f);
    EXPECT_GT(middle.g, 0.1f);
    EXPECT_GT(middle.b, 0.1f);

    // A single colour applies to the whole triangle instead of one per vertex.
    const Color one[] = {Colors::yellow};
    const Vec2 second[] = {{20, 250}, {160, 250}, {90, 300}};
    painter().fillTriangles(second, one);
    EXPECT_TRUE(near(at(Vec2{90, 260}), Colors::yellow));
}

TEST_F(ShapesTest, MismatchedTriangleInputIsRejectedByName) {
    const Vec2 four[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    const Vec2 three[] = {{0, 0}, {1, 0}, {0, 1}};
    const Color two[] = {Colors::red, Colors::blue};
    // One colour is a valid count, so the four vertices, not a multiple of three, are what must be
    // refused here.
    EXPECT_THROW(painter().fillTriangles(four, std::span<const Color>(two, 1)), std::invalid_argument);
    try {
        painter().fillTriangles(three, two);
        FAIL() << "two colours for three vertices were accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("fillTriangles"), std::string::npos) << e.what();
    }
}

TEST_F(ShapesTest, ShapesGoThroughTheCurrentTransform) {
    // 10 x 10 local units, scaled by 4 and moved: covers 40..80 by 100..140 in pixels.
    painter().pushTransform(Affine2::trs({40, 100}, 0, {4, 4}));
    painter().fillRect({0, 0, 10, 10}, Colors::white);
    painter().popTransform();
    EXPECT_TRUE(lit(41, 101));
    EXPECT_TRUE(lit(78, 138));
    EXPECT_FALSE(lit(38, 120));
    EXPECT_FALSE(lit(82, 120));
    // A quarter turn about the origin of a shifted frame: +x local becomes +y on screen.
    painter().pushTransform(Affine2::translate({90, 200}) * Affine2::rotate(90));
    // The turn applies before the move, so local x 10 to 40 becomes screen y 210 to 240 around x
    // 90. Unturned, the bar would cover (115, 200), which must stay dark.
    painter().fillRect({10, -2, 30, 4}, Colors::white);
    painter().popTransform();
    EXPECT_TRUE(lit(90, 225));
    EXPECT_FALSE(lit(115, 200));
    EXPECT_THROW(painter().popTransform(), std::logic_error);
}

TEST_F(ShapesTest, ClipRectsNestByIntersection) {
    painter().pushClip({20, 20, 100, 100});
    // The two clips overlap from 60 to 120 on both axes. Popping the inner one must bring back the
    // full 20 to 120, which the red fill then shows.
    painter().pushClip({60, 60, 100, 100});
    painter().fillRect({0, 0, float(kW), float(kH)}, Colors::white);
    EXPECT_TRUE(lit(80, 80));
    EXPECT_FALSE(lit(40, 40));    // outside the inner clip
    EXPECT_FALSE(lit(130, 130));  // outside the outer clip
    painter().popClip();
    painter().fillRect({0, 0, float(kW), float(kH)}, Colors::red);
    EXPECT_TRUE(near(at(40, 40), Colors::red));
    EXPECT_FALSE(lit(10, 10));
    painter().popClip();
    EXPECT_THROW(painter().popClip(), std::logic_error);
    // A clip entirely off the first one draws nothing at all.
    painter().pushClip({0, 0, 10, 10});
    // These clips share no area. The empty result must hide everything and not be taken as no
    // clip, even though the circle lies inside the first one.
    painter().pushClip({50, 50, 10, 10});
    painter().fillCircle({5, 5}, 5, Colors::white);
    EXPECT_FALSE(lit(5, 5));
}

TEST_F(ShapesTest, TexturesMapOntoQuadsAndTakeATint) {
    // 2 x 2 texels: red, green / blue, white.
    const std::vector<std::uint8_t> rgba{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::string error;
    const Texture tex = Texture::fromRgba(rendererOf(painter()), 2, 2, rgba, &error);
    ASSERT_TRUE(tex) << error;
    painter().drawTexture(tex, tex.bounds(), Quad::fromRect({40, 40, 100, 100}));
    EXPECT_TRUE(near(at(50, 50), kPureRed, 0.05f));
    EXPECT_TRUE(near(at(130, 50), kPureGreen, 0.05f));
    EXPECT_TRUE(near(at(50, 130), kPureBlue, 0.05f));
    // Only the white texel, tinted yellow.
    painter().drawTexture(tex, {1, 1, 1, 1}, Quad::fromRect({40, 200, 40, 40}), Colors::yellow);
    EXPECT_TRUE(near(at(60, 220), Colors::yellow, 0.05f));

    EXPECT_FALSE(Texture::fromRgba(rendererOf(painter()), 3, 2, rgba, &error));
    EXPECT_NE(error.find("needs 24"), std::string::npos) << error;
}

}  // namespace
}  // namespace fo
