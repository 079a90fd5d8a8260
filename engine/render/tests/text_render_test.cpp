// Text through the painter: placement, orientation under turns and cameras, tinting.
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/internal/painter_parts.hpp"
#include "engine/render/tests/headless_fixture.hpp"

namespace fo {
namespace {

using testing::HeadlessTest;
using testing::near;

class TextTest : public HeadlessTest {
  protected:
    // How many pixels differ between two captures (any channel off by more than 0.1).
    static int differences(const std::vector<Color>& a, const std::vector<Color>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size(); ++i) n += near(a[i], b[i], 0.1f) ? 0 : 1;
        return n;
    }
    static std::vector<Color> rotatedHalfTurn(const std::vector<Color>& image) {
        return std::vector<Color>(image.rbegin(), image.rend());
    }
    int litCount() const {
        int n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) n += lit(x, y) ? 1 : 0;
        return n;
    }
};

TEST_F(TextTest, AlignmentPutsTheTextBoxOnTheAnchor) {
    const Vec2 anchor{90, 160};
    const Vec2 size = painter().measureText("Hello", 24);
    EXPECT_GT(size.x, 40.0f);
    EXPECT_GT(size.y, 24.0f);
    struct Case {
        TextAlign align;
        Vec2 boxCentre;  // where the lit pixels should centre, relative to the anchor
    };
    const Case cases[] = {
        {TextAlign::centered(), {0, 0}},
        {{HAlign::Left, VAlign::Top}, {size.x / 2, size.y / 2}},
        {{HAlign::Right, VAlign::Bottom}, {-size.x / 2, -size.y / 2}},
    };
    for (const Case& c : cases) {
        clear();
        painter().text("Hello", 24, Colors::white, c.align, anchor);
        const Rect ink = litBounds();
        ASSERT_GT(ink.w, 0.0f);
        // Ink sits inside the box: horizontally it nearly fills it, vertically the glyphs
        // leave room for accents and descenders, so only the centre is tight.
        EXPECT_NEAR(ink.center().x, anchor.x + c.boxCentre.x, 3.0f);
        EXPECT_NEAR(ink.center().y, anchor.y + c.boxCentre.y, 0.2f * size.y);
        EXPECT_NEAR(ink.w, size.x, 4.0f);
    }
}

TEST_F(TextTest, HalfTurnedTextIsTheUprightTextTurnedAboutItsPivot) {
    // Drawn about the middle of the output, a half turn maps pixel (x, y) to (W-1-x, H-1-y),
    // so the turned picture is the upright one read backwards.
    const Vec2 pivot{kW / 2.0f, kH / 2.0f};
    auto draw = [&](float degrees) {
        clear();
        painter().pushTransform(Affine2::trs(pivot, degrees, {1, 1}));
        painter().text("Fy 7", 30, Colors::white, {HAlign::Left, VAlign::Top}, {-60, -90}, true);
        painter().popTransform();
        return capture();
    };
    const std::vector<Color> upright = draw(0), turned = draw(180);
    const Rect ink = litBounds();
    EXPECT_GT(ink.y, pivot.y);  // it moved to the other side of the pivot
    EXPECT_GT(ink.x + ink.w, pivot.x);
    EXPECT_EQ(differences(rotatedHalfTurn(upright), turned), 0);
    EXPECT_GT(differences(upright, turned), 100);  // not symmetric by accident
}

TEST_F(TextTest, StretchedHalfTurnedTextStillReadsFromTheFarEnd) {
    // Stretched, the glyphs are resampled through the transform rather than blitted; an
    // "F" has most of its ink at its top left, which a half turn moves to the bottom right.
    auto inkLean = [&](float degrees) {
        clear();
        painter().pushTransform(Affine2::trs({kW / 2.0f, kH / 2.0f}, degrees, {2.0f, 1.0f}));
        painter().text("F", 40, Colors::white, TextAlign::centered(), {0, 0}, true);
        painter().popTransform();
        const Rect box = litBounds();
        float sx = 0, sy = 0, n = 0;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                if (!lit(x, y)) continue;
                sx += float(x) + 0.5f;
                sy += float(y) + 0.5f;
                n += 1;
            }
        }
        return Vec2{sx / n - (box.x + box.w / 2), sy / n - (box.y + box.h / 2)};
    };
    const Vec2 upright = inkLean(0), turned = inkLean(180);
    EXPECT_LT(upright.x, 0);
    EXPECT_LT(upright.y, 0);
    EXPECT_GT(turned.x, 0);
    EXPECT_GT(turned.y, 0);
}

TEST_F(TextTest, TextUnderAYUpCameraReadsTheSameAsInPixels) {
    OrthoCamera cam;
    cam.viewport = {0, 0, float(kW), float(kH)};
    cam.size = 8;  // 20 pixels per world unit
    const Vec2 world{-2, 3};
    painter().setTransform(cam.worldToPixels());
    painter().text("Ab", 1.5f, Colors::white, {HAlign::Left, VAlign::Top}, world);
    painter().setTransform({});
    const std::vector<Color> viaCamera = capture();
    clear();
    painter().text("Ab", 30, Colors::white, {HAlign::Left, VAlign::Top}, cam.worldToScreen(world));
    const std::vector<Color> viaPixels = capture();
    EXPECT_EQ(differences(viaCamera, viaPixels), 0);
    // In world terms "top" is up: the glyphs hang below the anchor on screen.
    EXPECT_GE(litBounds().y, cam.worldToScreen(world).y - 1);
}

TEST_F(TextTest, ScaledTextIsRasterisedAtItsScreenSize) {
    painter().text("Sharp", 30, Colors::white, TextAlign::centered(), {90, 100});
    const Rect plain = litBounds();
    const std::size_t before = painter().textCache().stats().rasterisations;
    clear();
    painter().pushTransform(Affine2::trs({90, 100}, 0, {3, 3}));
    painter().text("Sharp", 10, Colors::white, TextAlign::centered(), {0, 0});
    EXPECT_NEAR(painter().measureText("Sharp", 10).x * 3, plain.w, 4.0f);
    painter().popTransform();
    // Same pixel size, so the same cached raster: no blurry tenfold upscale.
    EXPECT_EQ(painter().textCache().stats().rasterisations, before);
    EXPECT_EQ(litBounds(), plain);
}

TEST_F(TextTest, ColourIsATintNotANewRaster) {
    painter().text("Tint", 30, Colors::white, TextAlign::centered(), {90, 100});
    const std::size_t rasters = painter().textCache().stats().rasterisations;
    painter().text("Tint", 30, Colors::red, TextAlign::centered(), {90, 200});
    painter().text("Tint", 30, Colors::blue.withAlpha(0.5f), TextAlign::centered(), {90, 280});
    EXPECT_EQ(painter().textCache().stats().rasterisations, rasters);
    // The strongest pixel of the red label is red.
    Color strongest = Colors::black;
    for (int y = 185; y < 215; ++y)
        for (int x = 50; x < 130; ++x)
            if (at(x, y).r > strongest.r) strongest = at(x, y);
    EXPECT_TRUE(near(strongest, Colors::red, 0.05f)) << strongest.r << " " << strongest.g << " " << strongest.b;
}

TEST_F(TextTest, BakedAndModulatedTintsLookTheSame) {
    // The software renderer bakes colours into a copy of the raster; GPUs modulate the white
    // one. Both must give the same picture, and neither rasterises again for a new colour.
    std::string error;
    auto files = FontLibrary::findSystemFonts(&error);
    ASSERT_TRUE(files) << error;
    auto fonts = FontLibrary::open(*files, &error);
    ASSERT_TRUE(fonts) << error;
    std::vector<std::vector<Color>> pictures;
    for (TextTint tint : {TextTint::VertexColour, TextTint::BakedCopy}) {
        auto made = makePainter(graphics().renderer(), *fonts, TextCache::Settings{16, std::size_t(1) << 24, tint});
        Painter& p = *made;
        clear();
        p.reset(graphics().gameViewport());
        for (Color c : {Colors::white, Colors::red.withAlpha(0.7f), Colors::green}) {
            p.text("Tint", 30, c, TextAlign::centered(), {90, 160});
        }
        EXPECT_EQ(p.textCache().stats().rasterisations, 1u);
        EXPECT_EQ(p.textCache().bakesTints(), tint == TextTint::BakedCopy);
        pictures.push_back(capture());
    }
    int differing = 0;
    for (std::size_t i = 0; i < pictures[0].size(); ++i) differing += near(pictures[0][i], pictures[1][i], 0.03f) ? 0 : 1;
    EXPECT_EQ(differing, 0);
}

TEST_F(TextTest, NewlinesStackLinesAndUtf8Renders) {
    const Vec2 one = painter().measureText("Ünï", 20);
    const Vec2 two = painter().measureText("Ünï\nçödé", 20);
    EXPECT_GT(one.x, 0.0f);
    EXPECT_GT(two.y, 1.8f * one.y);
    painter().text("Ünï\nçödé", 20, Colors::white, {HAlign::Left, VAlign::Top}, {20, 40});
    const Rect ink = litBounds();
    EXPECT_GT(ink.h, 1.5f * one.y);
    // A blank row separates the two lines' ink.
    bool gap = false;
    for (int y = int(ink.y) + 5; y < int(ink.y + ink.h) - 5 && !gap; ++y) {
        bool any = false;
        for (int x = 0; x < kW && !any; ++x) any = lit(x, y);
        gap = !any;
    }
    EXPECT_TRUE(gap);
}

TEST_F(TextTest, EmptyOrInvisibleTextDrawsNothing) {
    painter().text("", 20, Colors::white, TextAlign::centered(), {90, 160});
    painter().text("hidden", 20, Colors::white.withAlpha(0), TextAlign::centered(), {90, 160});
    painter().text("zero", 0, Colors::white, TextAlign::centered(), {90, 160});
    painter().text("negative", -5, Colors::white, TextAlign::centered(), {90, 160});
    EXPECT_EQ(litCount(), 0);
    EXPECT_EQ(painter().measureText("", 20), Vec2{});
    EXPECT_EQ(painter().textCache().size(), 0u);
}

}  // namespace
}  // namespace fo
